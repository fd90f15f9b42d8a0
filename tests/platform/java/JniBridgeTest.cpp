/*
 * Sends the SDK calls through JniJavaBridge to Java classes and checks both directions. The Java
 * side records the calls it gets, and javaCalls reads that record back over the same bridge. Its
 * answers arrive only as frames run, as notifications that a Listener on the Facade writes down.
 * The second test covers calls that fail on the Java side.
 */
#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "engine/notify/Facade.h"
#include "platform/java/JniJavaBridge.h"

namespace kelvarra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Listener : public engine::Mediator {
public:
    Listener() : Mediator("Listener") {}
    std::vector<std::string> interests() const override {
        return {SDKManager::kLoginSucceeded, SDKManager::kMarketAnswered};
    }
    void OnNotification(const engine::Notification& notification) override {
        // A body that is text follows the name after a space; without one the name stands alone,
        // as the login's notification does below.
        heard.push_back(notification.name + (notification.body.text() ? " " + *notification.body.text() : ""));
    }
    std::vector<std::string> heard;
};

class JniBridgeTest : public AppTest {
protected:
    // Members are built before the constructor's body, so m_bridge exists here. The bridge must be
    // provided before startApp, whose SDK start already makes a Java call.
    JniBridgeTest() { m_engine.provide<engine::JavaBridge>(m_bridge); }

    std::vector<std::string> javaCalls() {
        const auto recorder = m_bridge->create(SDKForAndroid::kJavaClass);
        std::vector<std::string> lines;
        // The record comes as one string with a call on each line. The stream keeps null
        // characters, which one of the role names holds.
        std::istringstream text(recorder->callForString("Calls", {}));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::shared_ptr<platform::JniJavaBridge> m_bridge =
        std::make_shared<platform::JniJavaBridge>(KELVARRA_JAVA_CLASSES);
};

TEST_F(JniBridgeTest, EverySdkCallReachesTheJavaSideAndItsAnswersComeBackAsNotifications) {
    installModules(fixtureModules());
    startApp();
    SDKManager& manager = *SDKManager::Instance();
    auto listener = std::make_shared<Listener>();
    engine::Facade::registerMediator(listener);

    // The channel arrives with the init's answer, in the next frame.
    manager.SDKLogin("too early");
    // This call reaches the Java side before the platform is known, while the login just before it
    // is missing from the calls checked below.
    manager.SDKOpenService();
    EXPECT_EQ(manager.GetPlatformId(), SDKBase::Platform::None);
    runFrames(1);
    EXPECT_EQ(manager.GetPlatformId(), SDKBase::Platform::Huawei);
    EXPECT_EQ(manager.GetPlatformName(), "Huawei");

    manager.SDKLogin("credentials");
    // An empty last argument leaves "extInfo" out of the data; the next call, with "vip", has it
    // as the last field.
    manager.SDKLoginGame("u1", 12, "Nick", "7", "North", "");
    manager.SDKLoginGame("u1", 12, "Nick", "7", "North", "vip");
    // Characters beyond the first plane, and the null character, cross whole both ways.
    manager.SDKCreateRole("u1", "7", "r2", std::string("H\xC3\xA9ro \xF0\x9F\x90\x89\0!", 12));
    manager.SDKOpenBBS();
    manager.SDKOpenPrivacy();
    EXPECT_EQ(manager.LaunchAppMarket(), "{\"market\": true}");
    EXPECT_EQ(manager.SDKGetToken(), "{\"token\": 1}");
    manager.SDKLogout();
    manager.SDKQuit();
    // The role name is 12 bytes but 8 characters, the one beyond the first plane and the null
    // counting as one each; UTF-16 units would make 9. The explicit lengths carry both strings
    // past the null character: 52 is 25 bytes before the name, 12 in it and 15 after it.
    EXPECT_THAT(
        javaCalls(),
        ElementsAre(
            "SDKInit {\"Server\":\"127.0.0.1:1200\"}", "OpenService", "Login credentials",
            R"(SubmitRoleData {"PlayerGUID":"u1","Level":12,"Nickname":"Nick","ServerId":"7","ServerName":"North"})",
            R"(SubmitRoleData {"PlayerGUID":"u1","Level":12,"Nickname":"Nick","ServerId":"7","ServerName":"North","extInfo":"vip"})",
            std::string("SDKCreateRole u1, 7, r2, H\xC3\xA9ro \xF0\x9F\x90\x89\0! (8 characters)", 52), "OpenBBS",
            "OpenPrivacy", "LaunchAppMarket", "GetToken", "Logout", "AppExit"));

    // The login was called before the market, yet the market's answer is heard first.
    runFrames(3);
    EXPECT_THAT(listener->heard, ElementsAre("SDKManagerMediator.ON_LUNCH_APP_MARKET market opened",
                                             "LoginMediator.PLATFORM_LOGIN_SUCCESSED"));
    // The login's answer is kept as it came, and the user id is the "UID" taken from it.
    EXPECT_EQ(manager.SDKLoginData, R"({"UID": "account-9", "session": "secret-token"})");
    EXPECT_EQ(manager.GetUID(), "account-9");
    const auto errors = m_log.errors();
    EXPECT_THAT(errors, ElementsAre("OnSDKInit: Huawei", "OnSDKLogin: "));
    // The login's answer holds "secret-token", so any log line that quoted it would fail here.
    // This is also why the expected "OnSDKLogin: " line ends without the data.
    for (const auto& lines : {errors, m_log.warnings(), m_log.infos()}) {
        for (const auto& line : lines) {
            EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        }
    }
    // Takes the listener out by the name it passed to Mediator.
    engine::Facade::removeMediator("Listener");
}

TEST_F(JniBridgeTest, AJavaExceptionBecomesAFailureWithItsMessage) {
    const auto object = m_bridge->create(SDKForAndroid::kJavaClass);
    // The text of the Java exception has to survive into the C++ one; for the missing method
    // below, the type alone is checked.
    EXPECT_THAT([&] { object->call("Fail", {}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no such page")));
    EXPECT_THAT([&] { object->call("Missing", {}); }, testing::Throws<std::runtime_error>());
    // An unknown class fails when the object is created, not at its first call.
    EXPECT_THROW(m_bridge->create("com.tarnwick.vq.sdk.Nothing"), std::runtime_error);
}

} // namespace
} // namespace kelvarra::test
