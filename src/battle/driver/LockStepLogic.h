#pragma once

namespace kelvarra {

class BattleLogic;

/// Turns irregular render frames into two regular clocks: one that sends the local input, one that runs logic frames.
/// Their float arithmetic decides when a frame runs, never what it computes.
class LockStepLogic {
public:
    explicit LockStepLogic(BattleLogic& battleLogic);

    /// Rewinds the logic clock and clears the battle-end flag. The send clock keeps its time.
    void init();
    /// One rendered frame, `deltaTime` scaled seconds after the last.
    void updateLogic(float deltaTime);

    void setBattleLogic(BattleLogic& battleLogic) { m_battleLogic = &battleLogic; }
    float NextGameTime() const { return m_fNextGameTime; }
    void setNextGameTime(float time) { m_fNextGameTime = time; }
    /// Render time since `init`, which starts two frame lengths below zero.
    float accumulatedTime() const { return m_fAccumilatedTime; }
    /// Where between its last two logic positions a unit was drawn. Exceeds 1 while a frame is overdue.
    float interpolation() const { return m_fInterpolation; }

private:
    void sendTick();
    void logicTick();
    void tickAfterEnd();
    void runReplayFrame();
    void runLiveFrames();

    float m_fAccumilatedTime = 0;
    float m_fNextGameTime = 0;
    float m_fNextSendCommand = 0;
    float m_fFrameLen = 0;
    BattleLogic* m_battleLogic;
    float m_fInterpolation = 0;
};

} // namespace kelvarra
