// The end of an online battle. The client repeats each of its first two messages on every tick until it is answered:
//
//     GAME_TO_END              GAME_END
//     GAME_RESULT, its own     GAME_RESULT, the server's, which may also come first
//     GAME_END, once

#include "battle/GameData.h"
#include "engine/core/Log.h"
#include "net/NetPacket.pb.h"
#include "net/UDPManager.h"

#include <algorithm>

namespace kelvarra {
namespace {

/// Of several other players the last counts as the opponent. A result without the local player is no win.
BattleOutcome outcomeFor(int playerId, const Packet::GameResultPacket& result, bool offline) {
    BattleOutcome outcome{.offline = offline ? 1 : 0};
    for (const PlayerScorePacket& row : result.scores()) {
        if (row.playerid() == playerId) {
            outcome.win = row.win() == 1 ? 1 : 0;
            outcome.ownRace = row.race();
        } else {
            outcome.opponentId = row.playerid();
            outcome.opponentRace = row.race();
        }
    }
    return outcome;
}

bool isOutcomeSaved(const Packet::GameInitPacket& battle) {
    return (battle.gametype() == Packet::ROOM_SINGLE || battle.gametype() == Packet::ROOM_DOUBLE) && battle.map() > 0;
}

} // namespace

void UDPManager::GameToEnd(const std::vector<PlayerScorePacket>& scores, int score) {
    if (GameData::g_bRplayMode) {
        return;
    }
    m_nScore = score;
    auto result = std::make_shared<Packet::GameResultPacket>();
    result->set_gameid(matchedGameId());
    result->set_playerid(m_nPlayerId);
    result->set_frame(GameData::g_uGameLogicFrame);
    result->set_score(score);
    result->mutable_scores()->Add(scores.begin(), scores.end());
    if (const std::scoped_lock lock(m_lock); !m_gameResultPacket) {
        m_gameResultPacket = std::move(result);
    }
    announceEnd();
}

void UDPManager::announceEnd() {
    if (isOnline()) {
        sendIds<Packet::GameEndPacket>(Packet::GAME_TO_END);
    } else if (!GameData::g_bRplayMode) {
        raiseEndStep(kResultKnown);
        bShowResult = true;
    }
}

void UDPManager::EndGame() {
    const int step = m_EndStep;
    if (step == kUnconfirmed) {
        announceEnd();
    } else if (step == kOfferingResult) {
        SendResult();
    } else if (const auto result = GameResult(); step == kResultKnown && result) {
        closeBattle(*result);
    }
}

void UDPManager::SendResult() {
    if (const auto result = GameResult()) {
        SendData(*result, Packet::GAME_RESULT);
    }
}

void UDPManager::closeBattle(const Packet::GameResultPacket& result) {
    if (const auto battle = gameInitPacket(); battle && isOutcomeSaved(*battle)) {
        // A failing script must not be asked to save again on every tick.
        engine::log::guarded([&] { m_host->saveOutcome(outcomeFor(m_nPlayerId, result, !g_gameMatchedPacket)); });
    }
    GameEndConfirm();
    raiseEndStep(kClosed);
    g_gameMatchedPacket = nullptr;
}

void UDPManager::GameEndConfirm() {
    if (g_gameMatchedPacket) {
        sendIds<Packet::GameEndPacket>(Packet::GAME_END);
    }
}

void UDPManager::raiseEndStep(int step) {
    int present = m_EndStep;
    while (present < step && !m_EndStep.compare_exchange_weak(present, step)) {
    }
}

std::shared_ptr<const Packet::GameResultPacket> UDPManager::GameResult() const {
    const std::scoped_lock lock(m_lock);
    return m_gameResultPacket;
}

std::shared_ptr<const PlayerScorePacket> UDPManager::GetPlayerScore(int playerId) const {
    const auto result = GameResult();
    if (!result) {
        return nullptr;
    }
    const auto row =
        std::find_if(result->scores().begin(), result->scores().end(),
                     [playerId](const PlayerScorePacket& candidate) { return candidate.playerid() == playerId; });
    return row == result->scores().end() ? nullptr : std::shared_ptr<const PlayerScorePacket>(result, &*row);
}

} // namespace kelvarra
