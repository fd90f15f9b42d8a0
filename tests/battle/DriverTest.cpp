/*
 * Drives the battle loop with chosen render times and counts what it does. Each render passes its
 * seconds to m_logic.updateLogic, which adds them up and runs ticks from them. Logic frames come
 * from the connection as far as framesQueued allows, and the connection's counters show the sends,
 * polls and closing steps. The GameData switches for pause, replay and battle end select the
 * loop's other paths.
 */
#include "battle/Arena.h"
#include "engine/notify/Facade.h"

#include <cmath>

namespace kelvarra {
namespace {

// Exact in binary, so sums of a few ticks carry no rounding error. With 4096 raw units to the
// second, a tick is about 1/15 s.
constexpr float kTick = 273.0F / 4096;

class Driver : public Arena {
protected:
    Driver() { start(); }
    // The commands capture this and the facade is shared, so they must not outlive the driver.
    ~Driver() override { engine::Facade::clear(); }

    /// Renders until the first ticks are due with any further time.
    void reachFirstTick() { m_logic.updateLogic(2 * kTick); }
    void render(int frames, float seconds = kTick) {
        for (int i = 0; i < frames; ++i) {
            m_logic.updateLogic(seconds);
        }
    }

    void openLoadScreen(const std::string& name) {
        engine::Facade::registerMediator(std::make_shared<engine::Mediator>(name));
        engine::Facade::registerCommand(name + ".CLOSE", [this, name](const auto&) { m_closed.push_back(name); });
    }

    std::vector<std::string> m_closed;
};

TEST_F(Driver, BothClocksFirstTickAfterTwoFrameLengths) {
    m_connection.framesQueued = 3;
    render(7, 1.0F / 60);
    EXPECT_EQ(m_connection.sends + GameData::g_uGameLogicFrame, 0);

    render(1, 1.0F / 60);
    EXPECT_EQ(m_connection.sends, 1);
    EXPECT_EQ(GameData::g_uGameLogicFrame, 1);
    EXPECT_EQ(m_connection.HandledFrame, 1);
}

TEST_F(Driver, ABacklogIsRunDownToFourAndLeavesNoDebt) {
    m_connection.framesQueued = 10;
    reachFirstTick();
    // Ten queued less six run leaves four. Of the 20.5 ticks of time only the half remains, as the
    // interpolation shows, so another quarter starts nothing.
    render(1, 20.5F * kTick);

    EXPECT_EQ(GameData::g_uGameLogicFrame, 6);
    EXPECT_EQ(GameData::g_fixGameLogicTime.raw(), 6 * 273);
    EXPECT_EQ(m_connection.sends, 1);
    EXPECT_FLOAT_EQ(m_logic.lockStepLogic().interpolation(), 0.5F);

    render(1, 0.25F * kTick);
    EXPECT_EQ(GameData::g_uGameLogicFrame, 6);
}

TEST_F(Driver, AfterARunTheDueTimeIsTheFirstStepNotBeforeTheAccumulatedTime) {
    // Late in a long battle the quotient of the two times can round up to one step too many.
    for (const auto& [due, accumulated] : {std::pair{1.0F, 1.0F + 2.5F * kTick},
                                           {5039.63574F, 5040.10254F},
                                           {5684.61182F, 5684.67871F},
                                           {5794.11816F, 5794.31836F}}) {
        LockStepLogic& clock = m_logic.lockStepLogic();
        m_connection.framesQueued = 1;
        clock.setNextGameTime(due);
        // The difference puts the clock on the case's accumulated time, so the cases must come in
        // rising order.
        render(1, accumulated - clock.accumulatedTime());

        const float now = clock.accumulatedTime();
        const float steps = std::round((clock.NextGameTime() - due) / kTick);
        EXPECT_EQ(clock.NextGameTime(), due + kTick * steps) << due;
        EXPECT_GE(clock.NextGameTime(), now) << due;
        // Near 5684 a float moves in steps of 1/2048, and a tick is 136.5 of them. In the third
        // case the times lie 137 steps apart, so the quotient asks for two ticks, yet due plus one
        // tick rounds to the accumulated time and one is enough.
        EXPECT_TRUE(steps == 1 || due + kTick * (steps - 1) < now) << due << " took " << steps << " steps";
    }
}

TEST_F(Driver, WithoutAFrameItPollsInEveryRenderedFrame) {
    reachFirstTick();
    render(8, kTick / 4);

    EXPECT_EQ(m_connection.watchdogCalls, 8);
    EXPECT_EQ(m_logic.lockStepLogic().NextGameTime(), 0);
    EXPECT_GT(m_logic.lockStepLogic().interpolation(), 1);
}

TEST_F(Driver, TheRulesBeginWithTheFortySeventhFrame) {
    m_connection.framesQueued = 46 + 4;
    reachFirstTick();
    // Catching up stops with four frames left, so this render runs exactly 46.
    render(1);
    EXPECT_EQ(GameData::g_uGameLogicFrame, 46);
    EXPECT_EQ(m_map->logicFrames, 0);

    render(1);
    EXPECT_EQ(m_map->logicFrames, 1);
}

TEST_F(Driver, AReplayNeverCatchesUpAndSendsNothing) {
    GameData::g_bRplayMode = true;
    m_connection.framesQueued = 100;
    openLoadScreen("Battle3V3LoadMediator");
    render(3, 10);

    EXPECT_EQ(GameData::g_uGameLogicFrame, 3);
    EXPECT_EQ(GameData::g_fixGameLogicTime.raw(), 3 * 273);
    EXPECT_EQ(m_closed.size(), 3U);

    GameData::g_bBattleEnd = true;
    render(1);
    EXPECT_EQ(m_connection.sends + m_connection.endSteps + m_connection.watchdogCalls, 0);
}

TEST_F(Driver, TimeThatPassesInAPauseIsLost) {
    m_connection.framesQueued = 3;
    GameData::g_bPause = true;
    render(1, 10);
    GameData::g_bPause = false;
    render(1);
    m_logic.stopBattle();
    render(1, 10);

    EXPECT_EQ(m_connection.sends + GameData::g_uGameLogicFrame, 0);
}

TEST_F(Driver, AfterTheEndOnlyTheClocksAndTheClosingExchangeGoOn) {
    m_connection.framesQueued = 3;
    openLoadScreen("BattleLoadMediator");
    GameData::g_bBattleEnd = true;
    reachFirstTick();
    render(2);

    EXPECT_EQ(m_connection.endSteps, 2);
    EXPECT_EQ(GameData::g_fixGameLogicTime.raw(), 2 * 273);
    EXPECT_EQ(m_connection.framesTaken, 0);
    EXPECT_TRUE(m_closed.empty());
}

TEST_F(Driver, TheFirstLoadScreenIsClosedOnceALateJoinerHasCaughtUp) {
    m_connection.packet->set_currentframe(3);
    m_connection.framesQueued = 4;
    openLoadScreen("Battle3V3LoadMediator");
    openLoadScreen("BattleLoadMediator");
    reachFirstTick();
    render(2);
    EXPECT_TRUE(m_closed.empty());

    render(2);
    // The close command goes out on both frames from the third on, and only to the name that ranks
    // first, not to the one registered first.
    EXPECT_EQ(m_closed, std::vector<std::string>(2, "BattleLoadMediator"));
}

} // namespace

} // namespace kelvarra
