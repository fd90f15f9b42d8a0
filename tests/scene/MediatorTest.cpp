/*
 * Follows the battle mediator from loading to the result: when it starts the battle, what it
 * reports, which buttons it shows and how it closes the match. A typical test calls load(), sets
 * the globals for the kind of battle and then makes the mediator, which reads them as it starts.
 * After that it pushes the progress by hand, sends notifications or runs frames. The host reports
 * no network, so the test of the closing exchange plays the server's answer itself. The last
 * fixture covers the two hand panels of a replay.
 */
#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/notify/Facade.h"
#include "engine/reflect/Convert.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "map/MapObject.h"
#include "net/UDPManager.h"
#include "scene/SceneTest.h"
#include "scene/hand/BattleCardUI.h"
#include "scene/player/PlayerLocal.h"
#include "scene/status/PlayerStatusView.h"

namespace kelvarra::test {
namespace {

using testing::ElementsAre;

/// Stands in for the load screen of the scripts and keeps the progress that it is shown.
struct LoadScreen : engine::Mediator {
    std::vector<int> progress;
    LoadScreen() : engine::Mediator("BattleLoadMediator") {}
    std::vector<std::string> interests() const override { return {"BattleLoadMediator.GAME_INIT_PROGRESS"}; }
    void OnNotification(const engine::Notification& notification) override {
        const auto packet = engine::fromValue<std::shared_ptr<Packet::PlayerInitProgressPacket>>(notification.body);
        progress.push_back(packet->players(0).progress());
    }
};

/// A device without a network, which remembers the outcomes that it is to save.
struct Offline : ConnectionHost {
    std::vector<BattleOutcome> saved;
    bool isNetworkReachable() const override { return false; }
    void saveOutcome(const BattleOutcome& outcome) override { saved.push_back(outcome); }
};

class MediatorTest : public SceneTest {
protected:
    MediatorTest() { UDPManager::Instance().setHost(m_host); }
    ~MediatorTest() override {
        engine::Facade::removeMediator("BattleLoadMediator");
        // UDPManager is shared by the whole process, so a plain host goes back in its place for
        // the next test.
        UDPManager::Instance().setHost(std::make_shared<ConnectionHost>());
    }

    std::shared_ptr<Offline> m_host = std::make_shared<Offline>();
};

TEST_F(MediatorTest, OfflineReportsItsProgressAndStartsInTheFirstFrameAtLoaded) {
    load();
    auto screen = std::make_shared<LoadScreen>();
    engine::Facade::registerMediator(screen);
    const auto mediator = loadedMediator();
    // update() is called directly, without frames, so each value gives exactly one report. 45.6 is
    // cut to 45 and not rounded to 46.
    for (const float progress : {0.0F, 45.6F, 100.0F}) {
        mediator->m_nProgress = progress;
        mediator->update();
    }
    EXPECT_EQ(mediator->battleLogic, nullptr);
    mediator->m_nProgress = BattleMediator::kLoaded;
    mediator->update();
    EXPECT_NE(mediator->battleLogic, nullptr);
    EXPECT_THAT(screen->progress, ElementsAre(0, 45, 100)) << "never 101";
    EXPECT_NE(dynamic_cast<PlayerLocal*>(GameData::connection().m_player), nullptr) << "player 1 plays here";
}

TEST_F(MediatorTest, OnlineStartsOnTheServersStartButNeverBeforeLoadingEnds) {
    load(true);
    const auto mediator = loadedMediator();
    mediator->m_nProgress = BattleMediator::kLoaded;
    mediator->update();
    EXPECT_EQ(mediator->battleLogic, nullptr) << "waits for the server";

    // Set back below the end of loading to play a start that arrives too early. The mediator has
    // to keep it, as it is sent just once.
    mediator->m_nProgress = 96;
    engine::Facade::send("GAME_START");
    mediator->update();
    EXPECT_EQ(mediator->battleLogic, nullptr) << "the flag waits for the end of loading";
    mediator->m_nProgress = BattleMediator::kLoaded;
    mediator->update();
    EXPECT_NE(mediator->battleLogic, nullptr);
}

TEST_F(MediatorTest, AnInitPacketThatTheBattleRefusesIsLoggedAndStartsNothing) {
    load();
    // Changed after load() has made the packet and before the mediator gets to read it.
    m_packet->mutable_players(0)->mutable_cards(0)->set_cardid(987654);
    const auto mediator = loadedMediator();
    mediator->update();
    EXPECT_EQ(mediator->battleLogic, nullptr);
    EXPECT_TRUE(mediator->failed());
    EXPECT_THAT(m_log.errors(), ElementsAre(testing::HasSubstr("init packet")));
}

TEST_F(MediatorTest, TheClosingExchangeGoesOnAfterTheResultScene) {
    load(true);
    const auto mediator = loadedMediator();
    engine::Facade::send("GAME_START");
    runScene(60);
    ASSERT_NE(mediator->battleLogic, nullptr);
    UDPManager& connection = UDPManager::Instance();

    GameData::g_bBattleEnd = true;
    // Four seconds cover the result delay, so the result scene is due although the server has said
    // nothing.
    runScene(4 * 60);
    EXPECT_GE(mediator->m_fShowResultScene, BattleMediator::kResultDelay);
    const int frameAtResult = GameData::g_uGameLogicFrame;
    EXPECT_EQ(connection.EndStep(), UDPManager::kUnconfirmed) << "the server has not answered";

    // The server's answer comes late: the result is known and must still be settled and confirmed.
    connection.GameToEnd({});
    // The step goes up by hand to the known result; the frames that follow must bring it to
    // kClosed without another push.
    connection.raiseEndStep(UDPManager::kResultKnown);
    runScene(10);
    EXPECT_EQ(connection.EndStep(), UDPManager::kClosed);
    EXPECT_EQ(UDPManager::g_gameMatchedPacket, nullptr) << "the matched game is forgotten";
    // Ten frames run after the answer, so a mediator that saved in each of them would show up
    // here.
    EXPECT_EQ(m_host->saved.size(), 1U) << "the result is uploaded once";
    EXPECT_EQ(GameData::g_uGameLogicFrame, frameAtResult) << "no logic runs after the result";
}

TEST_F(MediatorTest, TheCountDownShowsWholeSecondsUntilTheRulesStart) {
    load();
    const auto mediator = loadedMediator();
    std::map<int, std::string> shown;
    while (GameData::g_uGameLogicFrame < 47) {
        runScene(1);
        // Several rendered frames can share a logic frame; the last text wins. A logic frame that
        // was skipped has no entry, and reading it gives an empty string that fails the check.
        shown[GameData::g_uGameLogicFrame] = textOf("CountDown/Text");
    }
    EXPECT_EQ(shown[2], "2");
    EXPECT_EQ(shown[14], "2");
    // Frame 14 still reads 2 and frame 15 reads 1, which pins the change to a whole 15 logic
    // frames; frame 30 reads 0.
    EXPECT_EQ(shown[15], "1");
    EXPECT_EQ(shown[30], "0");
    EXPECT_FALSE(canvasChild("CountDown").active());
    EXPECT_FALSE(canvasChild("pnlPlayController/btnClose").active()) << "a live battle";
}

TEST_F(MediatorTest, FastForwardGoesRoundThreeSpeedsInAReplay) {
    load();
    // Has to be set before the mediator is made, which picks the controls for a replay as it
    // starts.
    GameData::g_bRplayMode = true;
    const auto mediator = loadedMediator();
    engine::Object& image = canvasChild("pnlPlayController/btnFastForward/Image");
    EXPECT_EQ(m_screen->sprites[&image], "Images/battle/battle_fastforward1");
    std::vector<std::string> shown;
    for (int click = 0; click < 3; ++click) {
        mediator->OnClickFastForward();
        shown.push_back(m_screen->sprites[&image]);
    }
    // Three clicks go from 1 to 2, to 3 and back to 1, where the time scale is 1 again.
    EXPECT_THAT(shown, ElementsAre("Images/battle/battle_fastforward2", "Images/battle/battle_fastforward3",
                                   "Images/battle/battle_fastforward1"));
    EXPECT_EQ(engine::frameTime().scale(), 1);
    EXPECT_FALSE(canvasChild("pnlSetup/btnSurrender").active()) << "no surrender in a replay";
}

TEST_F(MediatorTest, TheControlsSuitTheKindOfBattle) {
    struct Case {
        bool replay;
        bool online;
        int mapId;
        bool info;
    };
    // Map ids 0, 1, 9 and 10 probe both edges: the info button belongs to offline battles on maps
    // 1 to 9. The last two cases take map 1 and lose the button by being online or a replay.
    for (const Case& battle :
         {Case{false, false, 0, false}, Case{false, false, 1, true}, Case{false, false, 9, true},
          Case{false, false, 10, false}, Case{false, true, 1, false}, Case{true, false, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "replay " << battle.replay << ", online " << battle.online << ", map "
                                        << battle.mapId);
        load(battle.online);
        UDPManager::Instance().MapInfo()->MapId = battle.mapId;
        GameData::g_bRplayMode = battle.replay;
        // A replay starts paused here, which is why its pause button must carry the play image.
        GameData::g_bPause = battle.replay;
        loadedMediator();
        EXPECT_EQ(canvasChild("pnlPlayController/btnInfo").active(), battle.info);
        EXPECT_EQ(canvasChild("pnlPlayController/btnPause").active(), battle.replay);
        EXPECT_EQ(canvasChild("pnlPlayController/btnFastForward").active(), battle.replay);
        EXPECT_EQ(canvasChild("pnlSetup/btnSurrender").active(), !battle.replay);
        EXPECT_EQ(canvasChild("pnlSetup/btnHelp").active(), !battle.replay);
        EXPECT_FALSE(canvasChild("pnlPlayController/btnClose").active());
        if (battle.replay) {
            EXPECT_EQ(m_screen->sprites[&canvasChild("pnlPlayController/btnPause/Image")], "Images/battle/battle_play")
                << "a replay that starts paused offers to play";
        }
        // The old mediator has to leave before the next case registers one under the same name.
        engine::Facade::removeMediator(BattleMediator::NAME);
        UDPManager::g_gameMatchedPacket = nullptr;
        // The mediator of this round may have hidden these. Shown again, they tell what the next
        // one hides, and a button left hidden would fail a case that expects it.
        for (const char* button : {"pnlPlayController/btnInfo", "pnlPlayController/btnPause",
                                   "pnlPlayController/btnFastForward", "pnlSetup/btnSurrender", "pnlSetup/btnHelp"}) {
            canvasChild(button).setActive(true);
        }
    }
    GameData::g_bRplayMode = false;
    GameData::g_bPause = false;
    m_mediator = nullptr;
}

TEST_F(MediatorTest, ATeamBattleOffersTheScoreboardAndNoSurrenderOrTutorialClose) {
    load();
    const auto mediator = loadedMediator();
    runScene(2);
    EXPECT_FALSE(canvasChild("pnlSetup/btnShowDetail").active());
    EXPECT_FALSE(canvasChild("pnlSetup/btnClose").active()) << "not the tutorial";
    EXPECT_TRUE(canvasChild("pnlSetup/btnSurrender").active());
    GameData::g_GameType = Packet::ROOM_DOUBLE;
    // Switched on by hand to prove that the frame hides it; it was hidden already and would pass
    // untouched.
    canvasChild("pnlSetup/btnClose").setActive(true);
    runScene(1);
    EXPECT_TRUE(canvasChild("pnlSetup/btnShowDetail").active());
    EXPECT_FALSE(canvasChild("pnlSetup/btnSurrender").active());
    EXPECT_FALSE(canvasChild("pnlSetup/btnClose").active());
}

TEST_F(MediatorTest, TheTutorialsCloseAnsweredWithCancelGoesOn) {
    load();
    const auto mediator = loadedMediator();
    m_screen->answerOk = false;
    // The answer is cancel, so the battle must not be left paused once the call returns.
    mediator->OnClickTutorialClose();
    EXPECT_EQ(m_screen->confirmations.back(), "确定要退出教学吗？");
    EXPECT_FALSE(GameData::g_bPause);
}

TEST_F(MediatorTest, ALiveSingleBattleShowsItsResultOnceTheOwnRowIsThere) {
    load();
    const auto mediator = loadedMediator();
    runScene(60);
    engine::Object& lines = engine::Object::create("die_lines", m_canvas);
    GameData::map().GameToEnd(MapObject::kBySurvival);
    ASSERT_TRUE(GameData::g_bBattleEnd);
    // Two seconds are too few for the delay; 60 + 5 more frames pass three seconds with a little
    // to spare.
    runScene(2 * 60);
    EXPECT_FALSE(mediator->m_bShowResultScene) << "three seconds first";
    EXPECT_TRUE(lines.active());
    runScene(60 + 5);
    EXPECT_TRUE(mediator->m_bShowResultScene) << "offline, the local result is known at once";
    EXPECT_FALSE(lines.active());
}

TEST_F(MediatorTest, OfflineSurrenderReportsALossWhereTheScriptsCanAndPausesEitherWay) {
    for (const bool hasReport : {true, false}) {
        m_screen->hasReport = hasReport;
        m_screen->reports.clear();
        // The round before has left the pause on, which would hide whether this surrender sets it.
        GameData::g_bPause = false;
        load();
        const auto mediator = loadedMediator();
        mediator->OnClickSurrenderOffline();
        EXPECT_TRUE(GameData::g_bPause);
        EXPECT_EQ(m_screen->confirmations.back(), "确定要退出战斗吗？");
        EXPECT_EQ(m_screen->reports.size(), hasReport ? 1U : 0U);
        if (hasReport) {
            EXPECT_THAT(m_screen->reports.front(), ElementsAre(0, 0, 0, 0, 1));
        }
        engine::Facade::removeMediator(BattleMediator::NAME);
    }
    m_mediator = nullptr;
}

} // namespace
} // namespace kelvarra::test

namespace kelvarra::test {
namespace {

class ReplayPanelsTest : public SceneTest {
protected:
    ReplayPanelsTest() {
        load();
        m_packet->mutable_players(0)->set_aiopen(1);
        GameData::g_bRplayMode = true;
        loadedMediator();
        runScene(1);
    }
    static std::vector<float> slotsOf(const char* side) {
        std::vector<float> xs;
        for (const engine::Object* slot : m_canvasOf(side)->at("cardList").children()) {
            xs.push_back(slot->transform().localPosition().x);
        }
        return xs;
    }
    static engine::Object* m_canvasOf(const char* side) { return engine::world().find("Canvas")->find(side); }
};

TEST_F(ReplayPanelsTest, EachSideShowsItsPlayersHandReadOnly) {
    // The card list's description image comes first; then five slots and the draw button.
    EXPECT_THAT(slotsOf("LeftPlayerInfo"), ElementsAre(0, 40, 205, 370, 535, 700, 865));
    // The right side runs as 660 - 165 * i, with the draw button one step on at -165; the left is
    // its mirror, 40 + 165 * i with the button at 865.
    EXPECT_THAT(slotsOf("RightPlayerInfo"), ElementsAre(0, 660, 495, 330, 165, 0, -165));
    const auto* right = m_canvasOf("RightPlayerInfo")->getComponent<PlayerStatusView>();
    const auto* left = m_canvasOf("LeftPlayerInfo")->getComponent<PlayerStatusView>();
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(right->player->m_nPlayerId, 1) << "the right panel takes the first player";
    EXPECT_EQ(left->player->m_nPlayerId, 2);

    // Five seconds pass the countdown. The slot then holds a card, so its lack of reaction below
    // is not that of an empty slot.
    runScene(5 * 60);
    EXPECT_TRUE(canvasChild("pnlPlayController/btnClose").active()) << "a replay may be closed";
    BattleCardUI& slot = *right->m_cardUiList.front();
    ASSERT_NE(slot.cardData(), nullptr);
    slot.OnPointerClick({});
    slot.OnBeginDrag({.pointerId = 1, .position = {}});
    EXPECT_FALSE(slot.Selected()) << "a replay's slot does not react";
    EXPECT_EQ(slot.m_nPointerId, BattleCardUI::kNoPointer);
}

} // namespace
} // namespace kelvarra::test
