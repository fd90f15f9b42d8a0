/*
 * Plays the tutorial battle step by step. Each lesson pauses the battle and leaves a chain of
 * dialogs in NavHelpUtils; dismissChain walks that chain and runs its callbacks, which move m_step
 * on and, except at the close, let the battle run again. Tests therefore alternate between running
 * the scene until it pauses and dismissing what is on show. Some set m_step directly to skip the
 * lessons before the one they check. The fixture shares its map and stage with the battle through
 * GameData.
 */
#include "battle/GameData.h"
#include "battle/units/UnitArsenalTower.h"
#include "battle/units/UnitHero.h"
#include "battle/units/UnitTreasure.h"
#include "engine/world/Object.h"
#include "map/modes/MapNavHelp.h"
#include "map/tutorial/NavHelpUtils.h"
#include "scene/SceneTest.h"

namespace kelvarra::test {
namespace {

using testing::ElementsAre;

// Keeps the paths of the tips it is asked to show, so that a test can tell which refusal the
// player would see.
struct TipStage : BattleStage {
    std::vector<std::string> tips;
    void ShowImageTips(const std::string& imagePath) override { tips.push_back(imagePath); }
};

/// The tutorial on the battle screen, for the local player alone, loaded as far as its first dialog.
class TutorialTest : public SceneTest {
protected:
    TutorialTest() {
        // The templates are installed before loading, so that they are there by the time the
        // tutorial asks for them.
        installTemplate("Level/MapNavHelp/LocationIndicator", R"({"name": "indicator"})");
        installTemplate("Prefabs/view/Circle", R"({"name": "circle", "children": [{"name": "Finger"}]})");
        installTemplate("Prefabs/view/TaskTips", R"({"name": "tips", "children": [{"name": "Text"}]})");
        for (const char* path : {"Prefabs/view/Finger", "Prefabs/view/FingerUI"}) {
            installTemplate(path, R"({"name": "finger"})");
        }
        load();
        m_packet->mutable_players()->RemoveLast();
        auto info = std::make_shared<MapInfo>();
        info->Catalog = 99;
        auto tutorial = std::make_unique<MapNavHelp>(*info);
        tutorial->Init();
        // Ownership passes to GameData on the next line. This plain pointer is good only as long
        // as that map stays in place.
        m_map = tutorial.get();
        GameData::g_map = std::move(tutorial);
        loadedMediator();
        // The battle holds a bare pointer to a member of this test, so the destructor has to clear
        // it before the stage goes away.
        GameData::g_stage = &m_stage;
        runUntilPaused();
    }
    ~TutorialTest() override { GameData::g_stage = nullptr; }

    void runUntilPaused() {
        // Gives up after 3600 rounds without reporting anything, so that a tutorial that never
        // pauses cannot hang the test. Callers have to check what they were waiting for.
        for (int i = 0; i < 60 * 60 && !GameData::g_bPause; ++i) {
            runScene(1);
        }
    }
    /// The texts of the chain on show, the speaker's or the tip's, as the player dismisses them one by one.
    static std::vector<std::string> dismissChain() {
        std::vector<std::string> texts;
        for (auto dialog = NavHelpUtils::Instance().Builder; dialog; dialog = dialog->NextBuilder) {
            // A dialog with a speaker shows the speaker's text, and one without shows its own.
            texts.push_back(dialog->npc ? dialog->npc->Text : dialog->Text);
            EXPECT_FALSE(dialog->Skip);
            EXPECT_TRUE(dialog->Touch);
            if (dialog->callback) {
                // Runs while the chain is still in place, in the order in which a player would
                // dismiss the dialogs.
                dialog->callback();
            }
        }
        // Cleared only after the callbacks. A chain found later is therefore new, but one that a
        // callback opened during the walk is dropped as well.
        NavHelpUtils::Instance().Builder = nullptr;
        return texts;
    }
    static Player& local() { return *GameData::connection().m_player; }
    static void putHeroAt(const glm::vec3& mark) {
        // The mark's height is ignored and the hero is put at zero.
        local().m_hero->SetLogicPosition({Fix64(mark.x), Fix64::Zero, Fix64(mark.z)}, true);
    }

    MapNavHelp* m_map = nullptr;
    TipStage m_stage;
};

TEST_F(TutorialTest, TheFirstStepsTeachTheStickThenWaitForTheHeroAtTheMark) {
    ASSERT_TRUE(GameData::g_bPause);
    EXPECT_EQ(m_map->m_step, 0);
    const auto texts = dismissChain();
    EXPECT_THAT(texts, ElementsAre("欢迎来到Kelvarra，让我先来教教您，基本的对战技巧。", "这里是摇杆，可控制首领移动。",
                                   "请滑动摇杆，控制你的首领沿地上箭头向目标点前进。"));
    EXPECT_FALSE(GameData::g_bPause);
    EXPECT_EQ(m_map->m_step, 1);
    EXPECT_EQ(m_map->m_taskLine, "请将首领移动到目标点");
    ASSERT_TRUE(m_map->m_indicator);
    EXPECT_EQ(m_map->m_indicator->transform().position(), m_map->m_location1);
    ASSERT_TRUE(m_map->m_taskTips);
    EXPECT_TRUE(m_map->m_taskTips->active());
    // Time alone must not complete the step; only the hero's arrival does.
    runScene(30);
    EXPECT_EQ(m_map->m_step, 1) << "the hero is elsewhere";

    putHeroAt(m_map->m_location1);
    runUntilPaused();
    // Arriving takes the tutorial from step 1 to 3 before it pauses again, and dismissing the
    // explanation makes it 4.
    EXPECT_EQ(m_map->m_step, 3) << "the energy box is placed and explained";
    EXPECT_FALSE(m_map->m_indicator) << "reached";
    EXPECT_FALSE(m_map->m_taskTips->active());
    ASSERT_TRUE(m_map->m_mtCenterEnergyBox && m_map->m_mtCenterEnergyBox->m_unit != nullptr);
    EXPECT_EQ(m_map->m_mtCenterEnergyBox->m_unit->m_unitBase->m_id, 4004);
    EXPECT_THAT(dismissChain(), ElementsAre("这是能量水晶，可获得1点能量。", "请移动首领到能量水晶的位置，获得能量。"));
    EXPECT_EQ(m_map->m_step, 4);
}

TEST_F(TutorialTest, BeforeTheFightOnlyTheArsenalTowerTakesACard) {
    ASSERT_NE(m_map->m_tower, nullptr);
    CardData& card = *local().m_listCards.front();
    const FixVector3& tower = m_map->m_tower->m_fixv3LogicPosition;
    const bool onTower = m_map->OnPlayerPlaceCard(local(), card, tower.x, tower.z);
    // Holds for whatever card comes first: on the tower a soldier card is taken and another type
    // refused.
    EXPECT_EQ(onTower, card.m_cardBase->m_cardType == CardType::Soldier) << "a soldier card within accept distance";
    // A refusal on the tower may have left a tip, and the check below must see only the one for
    // the distance.
    m_stage.tips.clear();
    EXPECT_FALSE(m_map->OnPlayerPlaceCard(local(), card, tower.x + 3, tower.z));
    EXPECT_THAT(m_stage.tips, ElementsAre("Images/battle/bt_tips_4"));

    // From this step the same card at the same distant spot is accepted, so the limit belongs to
    // the lessons before the fight.
    m_map->m_step = 13;
    EXPECT_TRUE(m_map->OnPlayerPlaceCard(local(), card, tower.x + 3, tower.z));
}

TEST_F(TutorialTest, TheFightBringsTheEnemyAndTheRingWhoseWarningComesAfterSixteenTicks) {
    dismissChain();
    const Fix64 ringBefore = GameData::g_fixPoisonRing;
    runScene(120);
    EXPECT_EQ(GameData::g_fixPoisonRing, ringBefore) << "no ring before the enemy";

    // Jumps over the lessons in between, and the next rounds bring the enemy.
    m_map->m_step = 14;
    runUntilPaused();
    EXPECT_THAT(dismissChain(), ElementsAre("敌方已出现，击败敌方首领，将取得最终胜利，开始迎战吧！"));
    ASSERT_NE(m_map->m_player2, nullptr);
    EXPECT_EQ(m_map->m_player2->m_nPlayerId, 1);
    EXPECT_EQ(m_map->m_player2->troop().m_troopId, 2);
    ASSERT_EQ(m_map->m_player2->m_listLockedInitedDecks.size(), 1U);
    EXPECT_EQ(m_map->m_player2->m_listLockedInitedDecks.front()->m_cardBase->m_nCardId, 634) << "the later key";
    EXPECT_FALSE(m_map->AIStop);
    EXPECT_EQ(m_map->m_step, 15);

    std::vector<std::int64_t> rings{GameData::g_fixPoisonRing.raw()};
    // Ends only when the warning pauses the battle.
    while (!GameData::g_bPause) {
        runScene(1);
        // The ring does not have to shrink in each round. Noting only changes gives one entry for
        // each tick, after the starting value.
        if (GameData::g_fixPoisonRing.raw() != rings.back()) {
            rings.push_back(GameData::g_fixPoisonRing.raw());
        }
    }
    EXPECT_EQ(rings.front(), 36864);
    EXPECT_EQ(rings[1], 36062);
    EXPECT_EQ(rings.size(), 17U) << "16 ticks before the warning";
    // Each tick takes 802 off the raw value: 36864 - 802 = 36062, and after 16 ticks 36864 - 16 *
    // 802 = 24032.
    EXPECT_EQ(rings.back(), 24032);
    EXPECT_THAT(dismissChain(), ElementsAre(testing::StartsWith("随着战斗的进程")));
    EXPECT_EQ(m_map->m_step, 16);
}

TEST_F(TutorialTest, ClosingShowsTheClosingDialogAndKeepsTheBattlePaused) {
    dismissChain();
    m_map->CloseTraining();
    EXPECT_TRUE(GameData::g_bPause);
    const auto closing = NavHelpUtils::Instance().Builder;
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->Save);
    EXPECT_EQ(closing->Index, 5);
    EXPECT_THAT(dismissChain(), ElementsAre("恭喜你，您已经掌握了对战技巧，快去开始新的战斗吧！"));
    // Unlike the lessons, the closing dialog has no callback that resumes the battle.
    EXPECT_TRUE(GameData::g_bPause);
}

TEST_F(TutorialTest, TheOwnLeadersDeathAlsoEndsTheTutorial) {
    dismissChain();
    NavHelpUtils::Instance().Builder = nullptr;
    // The death is set by hand and reported to the map directly, so no fight has to be played.
    local().m_hero->m_bKilled = true;
    m_map->OnHeroDie(*local().m_hero);
    ASSERT_NE(NavHelpUtils::Instance().Builder, nullptr);
    // The same mark that the closing dialog carries in the test above, here reached through a lost
    // battle.
    EXPECT_TRUE(NavHelpUtils::Instance().Builder->Save);
}

} // namespace
} // namespace kelvarra::test
