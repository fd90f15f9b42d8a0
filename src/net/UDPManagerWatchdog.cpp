#include "app/services/AppTools.h"
#include "engine/core/Engine.h"
#include "net/NetPacket.pb.h"
#include "net/UDPManager.h"

namespace kelvarra {
namespace {

constexpr std::int64_t kToleratedSilenceMs = 5000;
/// Seconds of silence beyond the tolerated one that a new socket is given before it is replaced in its turn.
constexpr float kReconnectInterval = 15;

} // namespace

void UDPManager::OnUDPUpdate() {
    if (!isOnline()) {
        return;
    }
    if (m_host->nowInMilliseconds() - m_lLastUDPReceiveStamp <= kToleratedSilenceMs) {
        m_host->hideNetworkError();
    } else if (m_fReconnectTime > kReconnectInterval) {
        UDPReconnect();
    } else {
        m_fReconnectTime += engine::frameTime().delta();
    }
}

/// The frames and commands in hand stay as they are. Without a network the next tick tries again.
void UDPManager::UDPReconnect() {
    m_host->showNetworkError();
    if (!m_host->isNetworkReachable()) {
        return;
    }
    AppTools::LogError("udp re init+++++++++++++++++++++++++++++++++++++++++++++++++++++++");
    m_fReconnectTime = 0;
    CloseUdpConnection();
    openSocket([this] { OnUDPClientReconnected(); });
}

void UDPManager::OnUDPClientReconnected() {
    AppTools::LogError("OnUDPClientReconnected " + std::to_string(matchedGameId()));
    sendIds<Packet::GameEnterPacket>(Packet::GAME_RECONNECTED);
}

} // namespace kelvarra
