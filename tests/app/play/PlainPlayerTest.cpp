#include "app/play/PlayedApp.h"
#include "app/services/AppDomain.h"
#include "battle/players/Troop.h"
#include "battle/players/TroopManager.h"
#include "engine/script/ScriptDomain.h"
#include "scene/hand/BattleCardUI.h"

#include <iostream>

namespace kelvarra::test {
namespace {

/// A player who has just finished the tutorial and plays plainly: the hero stays where it starts, and every card that
/// energy allows goes on the ground just in front of it, toward the enemy. The first standard battle should be within
/// such a player's reach more often than not.
class PlainPlayerTest : public PlayedApp {
public:
    static constexpr int kSeeds = 20;

protected:
    /// Ground units in front of the hero where the cards go: well inside the ring.
    static constexpr float kInFront = 1.5F;
    /// The longest standard battle, in seconds of the clock.
    static constexpr float kLongest = 12 * 60;

    /// The battle's random seed is the device's clock at its start, which the scripts read from here.
    static void seedNextBattle(int seed) {
        appdomain->run("os.time = function() return " + std::to_string(seed) + " end");
    }

    static UnitHero* enemyHero() {
        const Troop* const enemy = GameData::g_troopManager.getTroop(2);
        return enemy != nullptr && !enemy->m_listPlayer.empty() ? enemy->m_listPlayer[0]->m_hero : nullptr;
    }

    /// Plays the first card that energy allows, if any, in front of the hero.
    void playWhatEnergyAllows(glm::vec3 forward) {
        for (BattleCardUI* const slot : slots()) {
            if (slot->cardData() != nullptr && slot->CanDrag()) {
                drag(screenPoint(slot->object()), nearHero(forward * kInFront));
                return;
            }
        }
    }

    /// Whether the plain player won the battle that is under way; the result screen is left for the main screen.
    bool playToTheEnd() {
        const glm::vec3 start = groundOf(local()->m_hero->m_fixv3LogicPosition);
        const glm::vec3 toward = groundOf(enemyHero()->m_fixv3LogicPosition) - start;
        const glm::vec3 forward = glm::normalize(glm::vec3(toward.x, 0, toward.z));
        const auto over = [] { return canvas("WinCanvas") != nullptr || canvas("LoseCanvas") != nullptr; };
        EXPECT_TRUE(runUntil(
            [&] {
                if (!over() && battleUnderWay()) {
                    playWhatEnergyAllows(forward);
                }
                return over();
            },
            kLongest))
            << "the battle ends";
        const bool won = canvas("WinCanvas") != nullptr;
        std::cout << (won ? "won" : "lost") << " after " << GameData::GetGameLogicTime() << " s" << std::endl;
        click("Continue");
        EXPECT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
        return won;
    }
};

/// Until the player has won a standard battle, its computer is a beginner, and the main screen says so: the computer's
/// hero starts with 40 % of its hit points and its energy comes half as fast as the player's. A lost battle leaves it a
/// beginner; a won one ends that.
TEST_F(PlainPlayerTest, TheStandardComputerGoesEasyUntilTheFirstWin) {
    constexpr std::string_view kGentle = "Until your first win, the computer goes easy.";
    const auto blurb = [] {
        const engine::Object* const found = shown("Canvas", "pnlModes/btnStandard/Blurb");
        return found != nullptr ? found->component<engine::UiText>().text : std::string("(no blurb)");
    };
    const auto computer = [] { return GameData::g_troopManager.getTroop(2)->m_listPlayer.at(0); };
    const auto startStandard = [&] {
        ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
        click("Standard");
        awaitBattle();
    };
    const auto leave = [&](const char* resultCanvas) {
        ASSERT_TRUE(runUntil([&] { return canvas(resultCanvas) != nullptr; }, 10)) << resultCanvas;
        click("Continue");
        ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
    };

    for (int lost = 0; lost < 2; ++lost) {
        SCOPED_TRACE(lost == 0 ? "the first battle" : "after a lost battle");
        ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
        EXPECT_THAT(blurb(), testing::EndsWith(kGentle));
        startStandard();
        ASSERT_FALSE(HasFatalFailure());
        const UnitHero& hero = *enemyHero();
        EXPECT_NEAR(hero.getHp().toFloat(), 0.4F * static_cast<float>(hero.m_unitBase->m_unitHp), 1);
        EXPECT_EQ(computer()->m_energyFreq, local()->m_energyFreq * 2);
        if (lost == 0) {
            click("Surrender");
            click("OK");
            leave("LoseCanvas");
        } else {
            enemyHero()->DoDecHp(hero.getHp(), local()->m_hero);
            leave("WinCanvas");
        }
        ASSERT_FALSE(HasFatalFailure());
    }

    EXPECT_THAT(blurb(), testing::Not(testing::HasSubstr(kGentle)));
    startStandard();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(enemyHero()->getHp(), Fix64(enemyHero()->m_unitBase->m_unitHp));
    EXPECT_EQ(computer()->m_energyFreq, local()->m_energyFreq);
}

/// The battles played in this process, and how many of them the plain player won.
struct Tally {
    int played = 0;
    int won = 0;
};
Tally g_tally;

/// Once every seed has been played in this process, the plain player must have won more than half of them. A process
/// that plays one seed, as tools/plain-player does, only tells its result.
class WinShare : public testing::Environment {
public:
    void TearDown() override {
        if (g_tally.played == 0) {
            return;
        }
        std::cout << "the plain player won " << g_tally.won << " of " << g_tally.played << " first standard battles"
                  << std::endl;
        if (g_tally.played == PlainPlayerTest::kSeeds) {
            EXPECT_GT(g_tally.won * 2, g_tally.played);
        }
    }
};
[[maybe_unused]] testing::Environment* const g_winShare = testing::AddGlobalTestEnvironment(new WinShare);

class FirstStandardBattle : public PlainPlayerTest, public testing::WithParamInterface<int> {};

/// Each seed on a client of its own, from its main screen: the first battle of a player who has seen no other. Some
/// twenty minutes of drawn battles in one process, so left out of the usual run: tools/plain-player plays each seed in
/// a process of its own, four at a time, and counts the wins.
TEST_P(FirstStandardBattle, DISABLED_IsPlayedToItsEnd) {
    ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
    seedNextBattle(GetParam());
    click("Standard");
    awaitBattle();
    ASSERT_FALSE(HasFatalFailure());
    std::cout << "seed " << GetParam() << ": ";
    const bool won = playToTheEnd();
    ASSERT_FALSE(HasFatalFailure());
    ++g_tally.played;
    g_tally.won += won ? 1 : 0;
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstStandardBattle, testing::Range(1, PlainPlayerTest::kSeeds + 1));

} // namespace
} // namespace kelvarra::test
