/*
 * Runs the rules of one logic frame and switches a battle between running and paused. `init` must
 * come first, since it makes the clock that `startBattle` resets. From then on `updateLogic` feeds
 * the clock, which calls back into `frameLockLogic` for each logic frame and
 * `updateRenderPosition` for drawing. Pausing here stops the clock from being fed at all.
 */
#include "battle/driver/BattleLogic.h"

#include "app/services/AppTools.h"
#include "battle/GameData.h"
#include "battle/Required.h"

namespace kelvarra {

void BattleLogic::init() {
    AppTools::Log("BattleLogic init!");
    m_lockStepLogic = std::make_unique<LockStepLogic>(*this);
    GameData::g_uGameLogicFrame = 0;
    GameData::g_fixGameLogicTime = Fix64::Zero;
    GameData::g_nCurrentRenderPacketId = 0;
    GameData::g_nCurrentLogicPacketId = 0;
    AppTools::setTimeScale(1);
    m_bIsBattlePause = true;
}

void BattleLogic::startBattle() {
    lockStepLogic().init();
    m_bFireWar = true;
    GameData::g_bPause = false;
    m_bIsBattlePause = false;
    // The troops, the bullet list and the connection let go of their objects before the store is
    // cleared, so that none of them is left pointing at a destroyed one.
    GameData::g_troopManager.Clear();
    GameData::g_bulletFactory.Clear();
    if (GameData::g_connection != nullptr) {
        GameData::g_connection->m_player = nullptr;
    }
    GameData::g_store.clear();
    GameData::g_uGameLogicFrame = 0;
}

void BattleLogic::updateLogic(float deltaTime) {
    if (!m_bIsBattlePause) {
        lockStepLogic().updateLogic(deltaTime);
    }
}

void BattleLogic::frameLockLogic(const Packet::SingleFramePacket* packet) {
    recordLastPos();
    // Positions are recorded during the countdown too, but rules wait. The counter advances after
    // this call, so frames 0 to 45 run no rules and 46 is the first that does.
    if (GameData::g_uGameLogicFrame > GameData::g_uGameStartFrame) {
        // Bullets move before the troops act, so one launched during the troops' update makes its
        // first move in the next frame.
        GameData::g_bulletFactory.updateLogic(GameData::g_fixFrameLen);
        GameData::g_troopManager.updateLogic(GameData::g_fixFrameLen, packet);
        GameData::map().OnLogic();
    }
}

void BattleLogic::recordLastPos() {
    GameData::g_troopManager.recordLastPos();
}

void BattleLogic::updateRenderPosition(float interpolation) {
    if (!GameData::g_bBattleEnd) {
        GameData::g_troopManager.updateRenderPosition(interpolation);
    }
}

void BattleLogic::pauseBattleLogic() {
    m_bIsBattlePause = true;
    AppTools::Log(std::string(48, '-') + "True");
}

void BattleLogic::gameEnd() {
    // On a battle already paused this does nothing, and the replay flag keeps its value.
    if (!m_bIsBattlePause) {
        pauseBattleLogic();
        GameData::g_bRplayMode = false;
    }
}

void BattleLogic::stopBattle() {
    m_bFireWar = false;
    // Saved because the next `startBattle` sets the live counter back to zero.
    s_uGameLogicFrame = GameData::g_uGameLogicFrame;
    gameEnd();
}

LockStepLogic& BattleLogic::lockStepLogic() {
    return required(m_lockStepLogic, "the battle's clock");
}

} // namespace kelvarra
