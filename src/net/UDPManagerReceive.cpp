#include "battle/GameData.h"
#include "battle/driver/LoadScreen.h"
#include "engine/notify/Facade.h"
#include "engine/reflect/Convert.h"
#include "math/Wrapping.h"
#include "net/Envelope.h"
#include "net/RelayedCommand.h"
#include "net/UDPManager.h"

#include <numeric>

namespace kelvarra {
namespace {

constexpr std::size_t kMaxDelaySamples = 29;

void showLoadingProgress(Packet::PlayerInitProgressPacket progress) {
    if (const std::optional<std::string> screen = registeredLoadScreen()) {
        engine::Facade::send(*screen + ".GAME_INIT_PROGRESS",
                             engine::toValue(std::make_shared<Packet::PlayerInitProgressPacket>(std::move(progress))));
    }
}

} // namespace

void UDPManager::OnUDPClientReceiveData(const Packet::NetPacket& netPacket) {
    receiveFrom(currentSocket(), netPacket);
}

UDPManager::SocketId UDPManager::currentSocket() const {
    const std::scoped_lock lock(m_lock);
    return m_currentSocket;
}

/// The check and the change share one hold of the lock, so a datagram that a closing socket was still handing over
/// when the next battle began lands nowhere: the battle's reset changes the current socket under that lock too.
template <typename Apply>
bool UDPManager::hearFrom(SocketId socket, std::int64_t receiveStamp, Apply&& apply) {
    const std::scoped_lock lock(m_lock);
    if (socket != m_currentSocket) {
        return false;
    }
    m_lLastUDPReceiveStamp = receiveStamp;
    std::forward<Apply>(apply)();
    return true;
}

/// Every payload is parsed before anything is heard: a server that sends only malformed packets stays silent.
void UDPManager::receiveFrom(SocketId socket, const Packet::NetPacket& netPacket) {
    const std::int64_t receiveStamp = m_host->nowInMilliseconds();
    const std::string& payload = netPacket.opdata();
    const auto hear = [&](auto&& apply) { return hearFrom(socket, receiveStamp, apply); };
    switch (netPacket.opcode()) {
    case Packet::GAME: {
        const auto packet = parseMessage<Packet::GamePacket>(payload);
        hear([&] { receiveFrames(packet, receiveStamp); });
        return;
    }
    case Packet::GAME_INIT: {
        const auto packet = parseMessage<Packet::GameInitPacket>(payload);
        if (hear([&] { receiveSetup(packet); })) {
            engine::Facade::send("UDP_ENTER_GAME");
        }
        return;
    }
    case Packet::GAME_INIT_PROGRESS: {
        auto progress = parseMessage<Packet::PlayerInitProgressPacket>(payload);
        if (hear([] {})) {
            showLoadingProgress(std::move(progress));
        }
        return;
    }
    case Packet::GAME_START:
        if (hear([] {})) {
            engine::Facade::send("GAME_START");
        }
        return;
    case Packet::GAME_RESULT: {
        auto result = parseMessage<Packet::GameResultPacket>(payload);
        hear([&] { receiveResult(std::move(result)); });
        return;
    }
    case Packet::GAME_END:
        hear([this] { raiseEndStep(kOfferingResult); });
        return;
    default:
        hear([] {});
        return;
    }
}

/// Needs `m_lock`. A frame out of turn is dropped rather than kept: the server offers each again until it has been
/// run.
void UDPManager::receiveFrames(const Packet::GamePacket& packet, std::int64_t receiveStamp) {
    std::erase_if(m_listCachedSendCommand,
                  [&](const Packet::GameOpToServer& command) { return command.packetid() <= packet.ackpacketid(); });
    for (const Packet::SingleFramePacket& frame : packet.frames()) {
        if (frame.frame() == m_nCachedFrame + 1) {
            m_listCachedCommand.push_back(std::make_shared<Packet::SingleFramePacket>(frame));
            ++m_nCachedFrame;
        }
    }
    sampleDelay(packet, receiveStamp);
}

/// Needs `m_lock`. The stamps come from outside, so their arithmetic wraps.
void UDPManager::sampleDelay(const Packet::GamePacket& packet, std::int64_t receiveStamp) {
    if (packet.clientsendstamp() < 1 || packet.serverrecvstamp() < 1) {
        return;
    }
    const std::int64_t roundTrip = wrapping::subtract(receiveStamp, packet.clientsendstamp());
    const std::int64_t heldByServer = wrapping::subtract(packet.serversendstamp(), packet.serverrecvstamp());
    if (const std::int64_t sample = wrapping::subtract(roundTrip, heldByServer); sample >= 1) {
        m_listDelay.push_back(sample);
    }
    if (m_listDelay.size() > kMaxDelaySamples) {
        m_listDelay.pop_front();
    }
}

std::int64_t UDPManager::GetUDPDelay() const {
    const std::scoped_lock lock(m_lock);
    if (m_listDelay.empty()) {
        return 0;
    }
    return std::accumulate(m_listDelay.begin(), m_listDelay.end(), std::int64_t{0}, wrapping::add) /
           std::ssize(m_listDelay);
}

/// Needs `m_lock`.
void UDPManager::receiveSetup(const Packet::GameInitPacket& packet) {
    // The first answer reaches the main thread through the notification. A repeated one may come while that thread
    // is already reading the skin, so it must not write the same value again.
    if (m_mapInfo->MapSkin != packet.map()) {
        m_mapInfo->MapSkin = packet.map();
    }
    GameData::g_GameType = packet.gametype();
    m_gameInitPacket = std::make_shared<Packet::GameInitPacket>(packet);
}

/// Needs `m_lock`.
void UDPManager::receiveResult(Packet::GameResultPacket result) {
    m_gameResultPacket = std::make_shared<Packet::GameResultPacket>(std::move(result));
    bShowResult = true;
    raiseEndStep(kResultKnown);
}

UDPManager::Frame UDPManager::PopFirstPacket() {
    const std::scoped_lock lock(m_lock);
    if (m_listCachedCommand.empty()) {
        return isOnline() ? nullptr : makeLocalFrame();
    }
    Frame frame = std::move(m_listCachedCommand.front());
    m_listCachedCommand.pop_front();
    return frame;
}

/// Needs `m_lock`. Does the server's work: the next frame, with the oldest local command if there is one.
UDPManager::Frame UDPManager::makeLocalFrame() {
    auto frame = std::make_shared<Packet::SingleFramePacket>();
    frame->set_frame(GameData::g_uGameLogicFrame + 1);
    if (!m_listCachedSendCommand.empty()) {
        *frame->add_ops() = relayedInput(m_listCachedSendCommand.front(), m_nPlayerId);
        m_listCachedSendCommand.erase(m_listCachedSendCommand.begin());
    }
    return frame;
}

std::size_t UDPManager::queuedFrameCount() const {
    const std::scoped_lock lock(m_lock);
    return m_listCachedCommand.size();
}

} // namespace kelvarra
