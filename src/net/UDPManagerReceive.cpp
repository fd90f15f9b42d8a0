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
    const std::int64_t receiveStamp = m_host->nowInMilliseconds();
    m_lLastUDPReceiveStamp = receiveStamp;
    const std::string& payload = netPacket.opdata();
    switch (netPacket.opcode()) {
    case Packet::GAME:
        return receiveFrames(parseMessage<Packet::GamePacket>(payload), receiveStamp);
    case Packet::GAME_INIT:
        return receiveSetup(parseMessage<Packet::GameInitPacket>(payload));
    case Packet::GAME_INIT_PROGRESS:
        return showLoadingProgress(parseMessage<Packet::PlayerInitProgressPacket>(payload));
    case Packet::GAME_START:
        return engine::Facade::send("GAME_START");
    case Packet::GAME_RESULT:
        return receiveResult(parseMessage<Packet::GameResultPacket>(payload));
    case Packet::GAME_END:
        return raiseEndStep(kOfferingResult);
    default:
        return;
    }
}

/// A frame out of turn is dropped rather than kept: the server offers each again until it has been run.
void UDPManager::receiveFrames(const Packet::GamePacket& packet, std::int64_t receiveStamp) {
    const std::scoped_lock lock(m_lock);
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

void UDPManager::receiveSetup(Packet::GameInitPacket packet) {
    // The first answer reaches the main thread through the notification. A repeated one may come while that thread
    // is already reading the skin, so it must not write the same value again.
    if (const auto info = MapInfo(); info->MapSkin != packet.map()) {
        info->MapSkin = packet.map();
    }
    GameData::g_GameType = packet.gametype();
    setGameInitPacket(std::make_shared<Packet::GameInitPacket>(std::move(packet)));
    engine::Facade::send("UDP_ENTER_GAME");
}

void UDPManager::receiveResult(Packet::GameResultPacket result) {
    {
        const std::scoped_lock lock(m_lock);
        m_gameResultPacket = std::make_shared<Packet::GameResultPacket>(std::move(result));
    }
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
