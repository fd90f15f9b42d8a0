/*
 * Checks how the components placed on scene objects behave around the start of the application:
 * before the script domain exists, and when a second one of a kind turns up. The tests create
 * objects by hand, some with types found by name, run a frame or two, and look at the static
 * instances, the requested music and the recorded calls.
 */
#include "AppFixture.h"
#include "app/AudioManager.h"
#include "app/HeartBeat.h"
#include "app/SDKManager.h"

namespace kelvarra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using HostsTest = AppTest;

/// The music that the audio manager was last asked for.
std::string requestedMusic() {
    return AudioManager::Am->m_strMusicFileName;
}

// Nothing calls startApp here, so appdomain stays null through the whole life of the login object,
// including its destruction in the last frame.
TEST_F(HostsTest, HostsInTheFirstSceneWaitForTheDomainQuietly) {
    engine::Object::create("audio").addComponent<AudioManager>();
    engine::Object& login = engine::Object::create("login");
    login.addComponent(*engine::Type::named("LoginUI"));
    login.addComponent<HeartBeat>();
    runFrames(1);
    EXPECT_EQ(appdomain, nullptr);
    EXPECT_FALSE(HeartBeat::Instance);
    EXPECT_EQ(requestedMusic(), "music/bgm/splash.wav");
    login.destroy();
    runFrames(1);
}

TEST_F(HostsTest, AStoppedHeartbeatPersistsSilentlyAndALaterOneGoes) {
    engine::Object::create("audio").addComponent<AudioManager>();
    installModules(fixtureModules());
    startApp();
    engine::Object& first = engine::Object::create("first");
    // Cleared before the first frame, so this heartbeat never gets to beat, but it still claims
    // the instance.
    first.addComponent<HeartBeat>().bStart = false;
    engine::Object& second = engine::Object::create("second");
    second.addComponent<HeartBeat>();
    engine::Object::create("main").addComponent(*engine::Type::named("MainUI"));
    engine::Object::create("room").addComponent(*engine::Type::named("RoomUI"));
    runFrames(2);
    EXPECT_EQ(HeartBeat::Instance.get(), first.getComponent<HeartBeat>());
    // An empty scene name marks an object that no longer belongs to a scene and so survives a
    // change of scene.
    EXPECT_EQ(first.sceneName(), "");
    EXPECT_EQ(engine::world().find("second"), nullptr);
    EXPECT_THAT(calls(), testing::Not(Contains("beat")));
    EXPECT_EQ(requestedMusic(), "music/bgm/main.wav");
}

TEST_F(HostsTest, ALaterSdkManagerMakesItsOwnJavaObjectButNoFacade) {
    installModules(fixtureModules());
    startApp();
    // The second start brings a second SDK manager: two Java objects are created, but the scripts
    // note their facade once.
    startApp("Again");
    runFrames(1);
    EXPECT_EQ(std::ranges::count(calls(), "sdk facade"), 1);
    EXPECT_EQ(std::ranges::count(m_java->calls, "new com.tarnwick.vq.sdk.SDKBase"), 2);
    EXPECT_EQ(SDKManager::Instance()->object().sceneName(), "");
}

} // namespace
} // namespace kelvarra::test
