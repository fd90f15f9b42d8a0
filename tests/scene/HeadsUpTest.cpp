/*
 * Checks four small parts of the battle display: the clock text, the delay text, the mini map's
 * click and the help panel. The two texts come from plain functions, tried on their edge values.
 * The mini map and help tests build just the objects they need, set GameData's globals and run
 * frames, and their destructors put shared state back for the next test.
 */
#include "scene/hud/HeadsUp.h"

#include "battle/GameData.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "net/NetPacket.pb.h"
#include "net/UDPManager.h"
#include "scene/hud/BattleGameTimeUI.h"
#include "scene/ports/BattleScreen.h"
#include "scene/sandbox/SandboxBattle.h"
#include "support/EngineTest.h"

namespace kelvarra::test {
namespace {

TEST(BattleClock, ShowsMinutesAndTwoDigitSeconds) {
    // 65 seconds are 1 minute and 5 seconds, shown as 1:05; the minutes are not padded.
    for (const auto& [seconds, shown] : {std::pair{0, "0:00"}, {5, "0:05"}, {65, "1:05"}, {600, "10:00"}}) {
        EXPECT_EQ(ToMinuteSeconds(seconds), shown) << seconds;
    }
}

TEST(DelayLabel, ShowsOnlyDelaysFromOneToAThousandMilliseconds) {
    for (const auto& [delay, shown] : {std::pair{0, ""}, {1, "1ms"}, {1000, "1000ms"}, {1001, ""}, {-3, ""}}) {
        EXPECT_EQ(UDPDelay::delayText(delay), shown) << delay;
    }
}

class MiniMapTest : public EngineTest {
protected:
    MiniMapTest() {
        m_engine.service<engine::Input>().setScreenSize({1920, 1080});
        engine::Object& canvas = engine::Object::create("Canvas");
        canvas.addComponent<engine::UiRect>();
        canvas.addComponent<engine::UiCanvas>();
        engine::Object& miniMap = engine::Object::create("MiniMap", &canvas);
        // Pinned to the top left of a 1920 by 1080 screen whose y grows upwards, the mini map
        // covers x from 0 to 400 and y from 780 to 1080.
        miniMap.addComponent<engine::UiRect>().setFixed({0, 1}, {400, 300});
        m_click = &miniMap.addComponent<MiniMapClickAndDrag>();
        // The map spans x from 2 - 20 = -18 to 22 and z from 1 - 15 = -14 to 16.
        GameData::g_v2MapSize = {40, 30};
        GameData::g_v2MapCenter = {2, 1};
        runFrames();
    }
    ~MiniMapTest() override { GameData::g_v2MapSize = {}; }

    MiniMapClickAndDrag* m_click;
};

TEST_F(MiniMapTest, ItsCornersAreTheMapsCorners) {
    m_click->SetCameraMoveTo({0, 1080});
    EXPECT_EQ(GameData::g_v3CameraMoveTo, glm::vec3(2 - 20, 0, 1 + 15)) << "top left";
    m_click->SetCameraMoveTo({400, 1080 - 300});
    EXPECT_EQ(GameData::g_v3CameraMoveTo, glm::vec3(2 + 20, 0, 1 - 15)) << "bottom right";
    EXPECT_EQ(GameData::g_v3CameraMoveDirection, glm::vec3());
}

class HelpTest : public EngineTest {
protected:
    HelpTest() { BattleScreen::setCurrent(std::make_shared<BattleScreen>()); }
    ~HelpTest() override {
        BattleScreen::setCurrent(nullptr);
        UDPManager::g_gameMatchedPacket = nullptr;
        GameData::g_map = nullptr;
        GameData::g_GameType = Packet::ROOM_SINGLE;
    }
    /// Whether a battle's help panel, made now, shows at its start; both of its parts must agree.
    bool helpShows() {
        // New objects for each call stand for a new battle, so a second call in one test shows
        // whether the first is remembered.
        engine::Object& help = engine::Object::create("pnlHelp");
        engine::Object& top = engine::Object::create("pnlHelpTop");
        top.addComponent<HelpMainPanel>().pnlHelp = &help;
        runFrames();
        EXPECT_EQ(top.active(), help.active());
        return top.active();
    }
};

TEST_F(HelpTest, EachKindOfBattleShowsItsHelpOnlyTheFirstTime) {
    GameData::g_map = std::make_unique<SandboxMap>();
    GameData::g_GameType = Packet::ROOM_SINGLE;
    EXPECT_TRUE(helpShows()) << "the first offline battle";
    EXPECT_FALSE(helpShows()) << "the second";
    UDPManager::g_gameMatchedPacket = std::make_shared<Packet::GameMatchedPacket>();
    EXPECT_TRUE(helpShows()) << "the first online battle";
    EXPECT_FALSE(helpShows());
    // The matched packet is still set, so the game type alone sets this battle apart from the
    // online one before.
    GameData::g_GameType = Packet::ROOM_DOUBLE;
    EXPECT_TRUE(helpShows()) << "the first team battle";
    EXPECT_FALSE(helpShows());
}

TEST_F(HelpTest, TheTutorialNeverShowsItAtTheStart) {
    GameData::g_map = std::make_unique<SandboxMap>();
    GameData::g_map->Catalog = 99;
    GameData::g_GameType = Packet::ROOM_SINGLE;
    EXPECT_FALSE(helpShows());
    GameData::g_map->Catalog = 1;
    EXPECT_TRUE(helpShows()) << "the tutorial has not used up the adventure's help";
}

} // namespace
} // namespace kelvarra::test
