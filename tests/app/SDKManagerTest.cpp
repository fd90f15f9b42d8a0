/*
 * Drives the SDK manager from both sides: calls made in C++ are compared with what the Java bridge
 * recorded, and answers are sent in as messages to the world object named "SDKManager". Until
 * OnSDKInit has named the channel, login and token requests do not reach Java. Answers update the
 * manager's own state and go on to mediators as notifications, which a small listener collects.
 * Reading the captured errors empties them, so each check covers what was logged since the
 * previous one.
 */
#include "app/SDKManager.h"

#include "AppFixture.h"
#include "engine/notify/Facade.h"

namespace kelvarra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using SDKManagerTest = AppTest;

// Subscribes to the login and market notifications and notes each as its name, a space and its
// text, with "-" where the body holds no text.
class Listener : public engine::Mediator {
public:
    Listener() : Mediator("Listener") {}
    std::vector<std::string> interests() const override {
        return {SDKManager::kLoginSucceeded, SDKManager::kMarketAnswered};
    }
    void OnNotification(const engine::Notification& notification) override {
        heard.push_back(notification.name + " " +
                        (notification.body.text() != nullptr ? *notification.body.text() : "-"));
    }
    std::vector<std::string> heard;
};

TEST_F(SDKManagerTest, CallsReachTheJavaSideAndItsAnswersComeBackAsNotifications) {
    installModules(fixtureModules());
    startApp();
    runFrames(1);
    SDKManager& manager = *SDKManager::Instance();
    auto listener = std::make_shared<Listener>();
    engine::Facade::registerMediator(listener);

    // Before the channel is known, only the calls that need none go through.
    manager.SDKLogin("before");
    // These two and the market call appear in the recorded list below although no channel is set,
    // whereas the login with "before" is missing from it and the token request answers with an
    // empty object.
    manager.SDKOpenService();
    manager.SDKOpenPrivacy();
    EXPECT_EQ(manager.LaunchAppMarket(), "{\"answer\": 1}");
    EXPECT_EQ(manager.SDKGetToken(), "{}");
    engine::world().sendMessage("SDKManager", "OnSDKInit", "Oppo");
    EXPECT_EQ(manager.GetPlatformId(), SDKBase::Platform::Oppo);
    manager.SDKLogin("data");
    manager.SDKLoginGame("u1", 7, "Nick", "s1", "Server", "");
    // The extra text is sent as "extInfo" when there is some. The call before this one passes
    // none, and its JSON leaves the key out altogether.
    manager.SDKLoginGame("u1", 7, "Nick", "s1", "Server", "more");
    manager.SDKCreateRole("u1", "s1", "r1", "Role");
    manager.SDKOpenBBS();
    EXPECT_EQ(manager.SDKGetToken(), "{\"answer\": 1}");
    manager.SDKQuit();
    EXPECT_THAT(
        m_java->calls,
        ElementsAre(
            "new com.tarnwick.vq.sdk.SDKBase", "SDKInit {\"Server\":\"127.0.0.1:1200\"}", "OpenService", "OpenPrivacy",
            "LaunchAppMarket", "Login data",
            R"(SubmitRoleData {"PlayerGUID":"u1","Level":7,"Nickname":"Nick","ServerId":"s1","ServerName":"Server"})",
            R"(SubmitRoleData {"PlayerGUID":"u1","Level":7,"Nickname":"Nick","ServerId":"s1","ServerName":"Server","extInfo":"more"})",
            "SDKCreateRole u1, s1, r1, Role", "OpenBBS", "GetToken", "AppExit"));
    EXPECT_THAT(m_log.errors(), ElementsAre("OnSDKInit: Oppo"));

    // The answer carries an account id and a token, so its log line ends after the colon. The loop
    // further down checks that the id does not turn up in the errors.
    engine::world().sendMessage("SDKManager", "OnSDKLogin", R"({"UID": "secret-7", "token": "hidden"})");
    EXPECT_EQ(manager.GetUID(), "secret-7");
    // The login notification is not sent from inside the call but in a later frame, while the
    // market answer below is heard at once.
    EXPECT_THAT(listener->heard, IsEmpty());
    runFrames(2);
    EXPECT_THAT(listener->heard, ElementsAre("LoginMediator.PLATFORM_LOGIN_SUCCESSED -"));
    engine::world().sendMessage("SDKManager", "OnSDKLunchAppMarket", "market");
    EXPECT_EQ(listener->heard.back(), "SDKManagerMediator.ON_LUNCH_APP_MARKET market");
    for (const auto& line : m_log.errors()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
    EXPECT_THAT(m_log.warnings(), IsEmpty());
    EXPECT_EQ(m_log.infos().size() > 0, true);

    // An account id given as a number is its digits; an answer without one leaves none, and one that is no object
    // changes nothing.
    engine::world().sendMessage("SDKManager", "OnSDKLogin", R"({"UID": 90210})");
    EXPECT_EQ(manager.GetUID(), "90210");
    engine::world().sendMessage("SDKManager", "OnSDKLogin", R"({"name": "x"})");
    EXPECT_EQ(manager.GetUID(), "");
    EXPECT_EQ(manager.SDKLoginData, R"({"name": "x"})");
    // This is valid JSON but an array, so the earlier login data is kept and an error is logged
    // after the usual line.
    engine::world().sendMessage("SDKManager", "OnSDKLogin", "[1]");
    EXPECT_EQ(manager.SDKLoginData, R"({"name": "x"})");
    EXPECT_THAT(m_log.errors(),
                ElementsAre("OnSDKLogin: ", "OnSDKLogin: ", "OnSDKLogin: ", HasSubstr("no JSON object")));

    manager.SDKLogout();
    EXPECT_EQ(manager.SDKLoginData, std::nullopt);
    EXPECT_EQ(manager.GetUID(), "");
    // Mediators are registered through static calls, so the listener is taken out by name and does
    // not hear what later tests send.
    engine::Facade::removeMediator("Listener");
}

TEST_F(SDKManagerTest, AChannelIsSetByItsExactName) {
    SDKBase sdk;
    sdk.SetPlatformId("Huawei");
    EXPECT_EQ(sdk.GetPlatformId(), SDKBase::Platform::Huawei);
    // The comparison heeds case. An unknown name puts the id back to None, while the name of the
    // last known channel stays readable.
    sdk.SetPlatformId("oppo");
    EXPECT_EQ(sdk.GetPlatformId(), SDKBase::Platform::None);
    EXPECT_EQ(sdk.GetPlatformName(), "Huawei");
    EXPECT_FALSE(sdk.CheckIsInitSDK());
}

} // namespace
} // namespace kelvarra::test
