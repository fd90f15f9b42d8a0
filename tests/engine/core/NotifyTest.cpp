/*
 * Tests the static Facade, which passes notifications to mediators and commands, the engine's
 * queue of actions, and the Preferences store with its file on disk. Listener turns a plain
 * function into a mediator for PING, so a test can act from inside a notification.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/notify/Facade.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace kelvarra::engine {
namespace {

class Listener final : public Mediator {
public:
    Listener(std::string name, std::function<void()> react) : Mediator(std::move(name)), m_react(std::move(react)) {}

    std::vector<std::string> interests() const override { return {"PING"}; }
    void OnNotification(const Notification& /*notification*/) override { m_react(); }

private:
    std::function<void()> m_react;
};

class NotifyTest : public test::EngineTest {
protected:
    // The Facade is static and would keep listeners whose functions refer to locals of a finished
    // test.
    ~NotifyTest() override { Facade::clear(); }

    static void listen(const char* name, std::function<void()> react) {
        Facade::registerMediator(std::make_shared<Listener>(name, std::move(react)));
    }
};

// The first PING runs a, which removes itself and b, then the command: "a!". Nobody hears PONG,
// and the second PING finds only the command, which adds "?".
TEST_F(NotifyTest, HandlersRunInOrderAndMayRemoveEachOther) {
    std::string heard;
    listen("a", [&] {
        Facade::removeMediator("a");
        Facade::removeMediator("b");
        heard += "a";
    });
    // The name is taken, so the first listener stays and this one is never heard.
    listen("a", [&] { heard += "second of that name"; });
    listen("b", [&] { heard += "b"; });
    Facade::registerCommand("PING", [&](const Notification& ping) { heard += *ping.body.text(); });
    Facade::send("PING", "!");
    Facade::send("PONG");
    Facade::send("PING", "?");
    EXPECT_EQ(heard, "a!?");
}

TEST_F(NotifyTest, AnotherThreadMayNotifyAndQueueActionsWhileTheMainThreadWorks) {
    constexpr int kCount = 500;
    int ranOnMainThread = 0;
    // The reaction runs on the sending thread and only queues the count. The main thread does the
    // counting in its frames, so a plain int is enough.
    listen("steady", [&] { m_engine.actions().post([&] { ++ranOnMainThread; }); });
    const std::jthread sender([] {
        for (int i = 0; i < kCount; ++i) {
            Facade::send("PING");
        }
    });
    while (ranOnMainThread < kCount) {
        // Registering and removing on each round changes the list of mediators while the other
        // thread sends.
        listen("fickle", [] {});
        runFrames();
        Facade::removeMediator("fickle");
    }
    // Due after 1 second: three frames of 0.25 s reach only 0.75 s, and the fourth completes it.
    m_engine.actions().post([&] { ranOnMainThread = 0; }, 1);
    runFrames(3, 0.25F);
    EXPECT_EQ(ranOnMainThread, kCount);
    runFrames(1, 0.25F);
    EXPECT_EQ(ranOnMainThread, 0);
}

using PreferencesTest = test::EngineTest;

TEST_F(PreferencesTest, OutliveTheirStore) {
    service<Preferences>().setInt("Level", -3);
    service<Preferences>().setString("Scene", "主城");
    // A second store on the same engine has to get the values from the file.
    const Preferences reread(m_engine);
    EXPECT_EQ(reread.getInt("Level"), -3);
    EXPECT_EQ(reread.getString("Scene"), "主城");
    // A value that is no integer gives the caller's default.
    EXPECT_EQ(reread.getInt("Scene", 7), 7);
}

TEST_F(PreferencesTest, ADamagedStoreIsLoggedAndKeptAsideWhileTheValuesStartAfresh) {
    const std::string path = m_engine.settings().persistentFolder + "/preferences.json";
    // Broken in three ways: text cut off midway, a bare number as a value, and a list in place of
    // an object.
    for (const std::string damaged : {R"({"Tally.Losses": "3", "Hint)", R"({"Level": 3})", "[]"}) {
        files::write(path, damaged);
        // A new capture for each round, so that exactly one error is expected each time.
        test::LogCapture log;
        Preferences preferences(m_engine);
        EXPECT_THAT(log.errors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr(path + " cannot be read"),
                                                        testing::HasSubstr("kept as " + path + ".damaged"))))
            << damaged;
        EXPECT_FALSE(preferences.has("Level")) << damaged;
        preferences.setInt("Level", 4);
        EXPECT_EQ(files::read(path + ".damaged"), damaged);
        EXPECT_EQ(Preferences(m_engine).getInt("Level"), 4);
    }
}

} // namespace
} // namespace kelvarra::engine
