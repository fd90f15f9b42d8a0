#pragma once

#include "battle/driver/LockStepLogic.h"
#include "net/PacketFwd.pb.h"

#include <memory>

namespace kelvarra {

/// One logic frame of the simulation, and the start and pause of a battle.
class BattleLogic {
public:
    /// The frame counter at the last `stopBattle`.
    static inline int s_uGameLogicFrame = 0;

    BattleLogic() = default;
    BattleLogic(const BattleLogic&) = delete;
    BattleLogic& operator=(const BattleLogic&) = delete;

    /// Makes new clocks and resets the logic time. The battle stays paused.
    void init();
    /// Discards every object of the previous battle and lets the clocks run.
    void startBattle();
    /// One rendered frame, `deltaTime` scaled seconds after the last.
    void updateLogic(float deltaTime);

    /// Runs the rules of one logic frame. The caller advances the frame counter and the logic time afterwards.
    void frameLockLogic(const Packet::SingleFramePacket* packet);
    void recordLastPos();
    void updateRenderPosition(float interpolation);

    void pauseBattleLogic();
    void gameEnd();
    void stopBattle();

    bool FireWar() const { return m_bFireWar; }
    /// Throws std::logic_error before `init`.
    LockStepLogic& lockStepLogic();

private:
    bool m_bIsBattlePause = true;
    std::unique_ptr<LockStepLogic> m_lockStepLogic;
    bool m_bFireWar = false;
};

} // namespace kelvarra
