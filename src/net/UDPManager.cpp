/*
 * Sets up a battle, gathers the player's input and uploads it. Init clears the old state, then
 * either queues the frames of a given packet or opens a socket to the matched game. AddCommand
 * numbers the pending input and stores it twice, for local rendering and for upload. SendCommand
 * copies the head of the upload list and removes nothing, so unacknowledged commands go out again.
 * State shared with the receive thread is touched under m_lock.
 */
#include "net/UDPManager.h"

#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/Required.h"
#include "engine/notify/Facade.h"
#include "net/Envelope.h"
#include "net/socket/UDPClientUtils.h"

#include <algorithm>
#include <utility>

namespace kelvarra {
namespace {

constexpr std::ptrdiff_t kMaxCommandsPerUpload = 24;
/// A joystick axis travels in hundredths.
constexpr float kJoystickSteps = 100;

} // namespace

UDPManager& UDPManager::Instance() {
    // Never destroyed: the receive thread may still be handing it a datagram while the process exits.
    static auto* const instance = new UDPManager;
    return *instance;
}

UDPManager::UDPManager() = default;

UDPManager::~UDPManager() {
    // Another manager may have begun a battle since; its registration must stay.
    if (GameData::g_connection == this) {
        GameData::g_connection = nullptr;
    }
}

bool UDPManager::isOnline() {
    return g_gameMatchedPacket != nullptr && !GameData::g_bRplayMode;
}

const Packet::GameMatchedPacket& UDPManager::matchedGame() {
    return required(g_gameMatchedPacket, "the matched game's record");
}

// Without a matched game the id is 0, which is what an offline result carries.
int UDPManager::matchedGameId() {
    return g_gameMatchedPacket ? g_gameMatchedPacket->gameid() : 0;
}

void UDPManager::Init(int playerId, std::shared_ptr<Packet::GameInitPacket> packet,
                      std::shared_ptr<kelvarra::MapInfo> info) {
    if (!info) {
        info = std::make_shared<kelvarra::MapInfo>();
        info->MapSkin = packet ? packet->map() : 0;
    }
    // Has to come first, because it empties the frame queue and the result that InitLogData fills.
    resetBattleState(playerId, std::move(info));
    GameData::g_connection = this;
    // Set before the isOnline() call below, which reads it.
    GameData::g_bRplayMode = playerId == 0;
    if (packet) {
        InitLogData(std::move(packet));
    } else if (isOnline() && !matchedGame().ip().empty()) {
        openSocket([] { engine::Facade::send("UDP_INITED"); });
    }
}

void UDPManager::resetBattleState(int playerId, std::shared_ptr<kelvarra::MapInfo> info) {
    m_nPlayerId = playerId;
    HeartBeatId = 0;
    HandledFrame = 0;
    PacketId = 0;
    PlacedCard.reset();
    ChangedCard = false;
    DrawCard = false;
    gameCommand = Packet::Normal;
    m_listCachedLocalRenderCommand.clear();
    m_nScore = 0;

    // No socket of an earlier battle is heard from here on, even one still open or handing over a datagram.
    const std::scoped_lock lock(m_lock);
    // A datagram handled under the lock is either applied before this point and cleared below, or
    // finds its id outdated and is dropped.
    ++m_currentSocket;
    m_lLastUDPReceiveStamp = 0;
    // Assigned directly, since raiseEndStep ignores a lower step.
    m_EndStep = kUnconfirmed;
    bShowResult = false;
    m_mapInfo = std::move(info);
    m_gameResultPacket = nullptr;
    m_listCachedSendCommand.clear();
    m_listCachedCommand.clear();
    m_nCachedFrame = 0;
    m_listDelay.clear();
}

void UDPManager::InitLogData(std::shared_ptr<Packet::GameInitPacket> packet) {
    GameData::g_GameType = packet->gametype();
    const std::scoped_lock lock(m_lock);
    if (!packet->gameresult().empty()) {
        m_gameResultPacket = std::make_shared<Packet::GameResultPacket>(packet->gameresult(0));
    }
    // A recording begins with a frame that was never run.
    for (int i = 1; i < packet->frames_size(); ++i) {
        // Each frame is copied because the packet itself is kept whole. Five recorded frames leave
        // four in the queue.
        m_listCachedCommand.push_back(std::make_shared<Packet::SingleFramePacket>(packet->frames(i)));
    }
    // Moved last: the loop above still reads the packet.
    m_gameInitPacket = std::move(packet);
}

/// An earlier socket closes here, and is no longer heard even while it finishes handing over a datagram.
void UDPManager::openSocket(const std::function<void()>& onOpened) {
    SocketId socket = 0;
    {
        const std::scoped_lock lock(m_lock);
        // The lock ends with this block, so a receive thread still busy with the old socket can
        // take it and see the new id while that socket is replaced.
        socket = ++m_currentSocket;
    }
    m_UDPClientUtils = std::make_unique<UDPClientUtils>(matchedGame);
    // The id is bound into the callback, so each datagram arrives with the id of the socket it
    // came through.
    m_UDPClientUtils->InitSocket(onOpened, std::bind_front(&UDPManager::receiveFrom, this, socket));
}

void UDPManager::CloseUdpConnection() {
    if (m_UDPClientUtils) {
        m_UDPClientUtils->Disconnect();
    }
}

// The returned pointer keeps the map info alive even if the next battle replaces it.
std::shared_ptr<MapInfo> UDPManager::MapInfo() const {
    const std::scoped_lock lock(m_lock);
    return m_mapInfo;
}

std::shared_ptr<Packet::GameInitPacket> UDPManager::gameInitPacket() const {
    const std::scoped_lock lock(m_lock);
    return m_gameInitPacket;
}

void UDPManager::setGameInitPacket(std::shared_ptr<Packet::GameInitPacket> packet) {
    const std::scoped_lock lock(m_lock);
    m_gameInitPacket = std::move(packet);
}

void UDPManager::AddCommand() {
    Packet::GameOpToServer command;
    // The order matters: takeInput consumes the input and uses m_player, which acceptsInput has
    // checked. Calls without input return before a number is spent, so packet ids run 1, 2, 3
    // without gaps.
    if (!acceptsInput() || !takeInput(command)) {
        return;
    }
    command.set_packetid(++PacketId);
    m_listCachedLocalRenderCommand.push_back(command);
    const std::scoped_lock lock(m_lock);
    m_listCachedSendCommand.push_back(std::move(command));
}

/// Input that is not accepted yet stays pending.
bool UDPManager::acceptsInput() const {
    return GameData::g_uGameLogicFrame > GameData::g_uGameStartFrame && m_player != nullptr &&
           (GameData::map().Catalog == kFaceToFaceCatalog || m_player->liveHero() != nullptr);
}

/// Moves all pending input into `command`. Returns whether there was any.
bool UDPManager::takeInput(Packet::GameOpToServer& command) {
    const glm::vec2 joystick = m_player->JoystickPosition();
    const bool steers = joystick != glm::vec2{};
    // Evaluated before the exchanges below clear the pending fields.
    const bool hasInput = steers || PlacedCard || ChangedCard || DrawCard || gameCommand != Packet::Normal;

    // Unlike the other input this is not cleared, so once it differs from Normal, every later call
    // counts as having input.
    command.set_command(gameCommand);
    if (steers) {
        // The cast truncates toward zero: 0.756 is sent as 75 and -0.756 as -75.
        command.set_x(static_cast<int>(joystick.x * kJoystickSteps));
        command.set_y(static_cast<int>(joystick.y * kJoystickSteps));
        ++SendMoveCommandCount;
    }
    if (const std::optional<PlacedCardData> placed = std::exchange(PlacedCard, std::nullopt)) {
        command.set_cardid(required(placed->m_cardBase, "the placed card").m_nCardId);
        command.set_slotid(placed->m_nSlotId);
        command.set_placecardx(placed->m_lX);
        command.set_placecardy(placed->m_lY);
    }
    // Both flags share one field as separate bits, and reading them resets them.
    command.set_changecard((std::exchange(ChangedCard, false) ? kChangeCardBit : 0) |
                           (std::exchange(DrawCard, false) ? kDrawCardBit : 0));
    return hasInput;
}

/// Goes out with or without commands: it is also the heartbeat, the delay probe and the report of progress.
void UDPManager::SendCommand() {
    if (!g_gameMatchedPacket) {
        return;
    }
    Packet::GamePacketToServer upload;
    upload.set_gameid(matchedGameId());
    upload.set_playerid(m_nPlayerId);
    upload.set_heartid(++HeartBeatId);
    upload.set_clientsendstamp(m_host->nowInMilliseconds());
    upload.set_currentframe(HandledFrame);
    {
        // With 30 commands waiting, the oldest 24 are copied, and the last 6 go out only once the
        // list has become shorter. The lock covers just the copying, not the sending.
        const std::scoped_lock lock(m_lock);
        const auto oldest = m_listCachedSendCommand.begin();
        upload.mutable_ops()->Add(oldest,
                                  oldest + std::min(std::ssize(m_listCachedSendCommand), kMaxCommandsPerUpload));
    }
    SendData(upload, Packet::GAME);
}

void UDPManager::SendData(const google::protobuf::MessageLite& message, Packet::OpCode opCode) {
    if (m_UDPClientUtils) {
        m_UDPClientUtils->SocketSend(wrapMessage(message, opCode));
    }
}

} // namespace kelvarra
