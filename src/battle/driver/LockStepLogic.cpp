#include "battle/driver/LockStepLogic.h"

#include "battle/GameData.h"
#include "battle/driver/BattleLogic.h"
#include "battle/driver/LoadScreen.h"
#include "net/NetPacket.pb.h"

#include <algorithm>
#include <cmath>

namespace kelvarra {
namespace {

/// With more frames queued than this, the client is behind and runs them at once.
constexpr std::size_t kToleratedBacklog = 4;

/// A client that joins a running battle replays the frames that it missed behind the load screen.
bool hasCaughtUp() {
    const auto packet = GameData::connection().initPacket();
    return !packet || GameData::g_uGameLogicFrame >= packet->currentframe();
}

/// The first of `due` + k × `step`, k ≥ 1, that is not before `now`. The quotient of the two times only guesses k: late
/// in a battle it is rounded, so the guess is checked against the sums themselves.
float firstStepNotBefore(float due, float step, float now) {
    float steps = std::max(1.0F, std::ceil((now - due) / step));
    while (steps > 1 && due + step * (steps - 1) >= now) {
        --steps;
    }
    while (due + step * steps < now) {
        ++steps;
    }
    return due + step * steps;
}

} // namespace

LockStepLogic::LockStepLogic(BattleLogic& battleLogic) : m_battleLogic(&battleLogic) {
    init();
}

void LockStepLogic::init() {
    m_fFrameLen = GameData::g_fixFrameLen.toFloat();
    m_fNextGameTime = 0;
    m_fAccumilatedTime = -2 * m_fFrameLen;
    m_fInterpolation = 0;
    GameData::g_bBattleEnd = false;
}

void LockStepLogic::updateLogic(float deltaTime) {
    if (GameData::g_bPause) {
        return;
    }
    m_fAccumilatedTime += deltaTime;
    if (!GameData::g_bRplayMode && m_fAccumilatedTime > m_fNextSendCommand) {
        sendTick();
    }
    if (m_fAccumilatedTime > m_fNextGameTime) {
        logicTick();
    }
    m_fInterpolation = (m_fAccumilatedTime + m_fFrameLen - m_fNextGameTime) / m_fFrameLen;
    m_battleLogic->updateRenderPosition(m_fInterpolation);
}

void LockStepLogic::sendTick() {
    GameData::connection().AddCommand();
    GameData::connection().SendCommand();
    m_fNextSendCommand += m_fFrameLen;
}

void LockStepLogic::logicTick() {
    if (GameData::g_bBattleEnd) {
        tickAfterEnd();
    } else if (GameData::g_bRplayMode) {
        runReplayFrame();
        closeLoadScreen();
    } else {
        runLiveFrames();
        GameData::connection().OnUDPUpdate();
        if (hasCaughtUp()) {
            closeLoadScreen();
        }
    }
}

void LockStepLogic::tickAfterEnd() {
    if (!GameData::g_bRplayMode) {
        GameData::connection().EndGame();
    }
    m_fNextGameTime += m_fFrameLen;
    GameData::countLogicFrame();
}

void LockStepLogic::runReplayFrame() {
    m_battleLogic->frameLockLogic(GameData::connection().PopFirstPacket().get());
    m_fNextGameTime += m_fFrameLen;
    ++GameData::g_uGameLogicFrame;
    GameData::g_fixGameLogicTime = Fix64(m_fNextGameTime);
}

void LockStepLogic::runLiveFrames() {
    BattleConnection& connection = GameData::connection();
    while (const auto packet = connection.PopFirstPacket()) {
        m_battleLogic->frameLockLogic(packet.get());
        connection.HandledFrame = packet->frame();
        GameData::countLogicFrame();
        if (connection.queuedFrameCount() <= kToleratedBacklog) {
            // Ticks that were missed while waiting are forgiven, not made up for.
            m_fNextGameTime = firstStepNotBefore(m_fNextGameTime, m_fFrameLen, m_fAccumilatedTime);
            return;
        }
    }
}

} // namespace kelvarra
