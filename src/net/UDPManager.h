#pragma once

#include "battle/ports/BattleConnection.h"
#include "map/MapInfo.h"
#include "net/ConnectionHost.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace google::protobuf {
class MessageLite;
}

namespace kelvarra {

class UDPClientUtils;

/// The client's side of a battle: it uploads the local commands until the server acknowledges them, queues the frames
/// that the server relays, and settles the result. For an offline battle or a replay it makes the frames itself.
///
/// It sends these notifications, all but the first on the receive thread:
///
///     "UDP_INITED"                          the socket is open: send GAME_ENTER, again and again until
///     "UDP_ENTER_GAME"                      the battle's packet is here (once for each answer that arrives)
///     <load screen> ".GAME_INIT_PROGRESS"   with a `PlayerInitProgressPacket`
///     "GAME_START"
///
/// Every operation but `OnUDPClientReceiveData` belongs to the main thread. They are spread by subject over
/// UDPManager.cpp, UDPManagerReceive.cpp, UDPManagerWatchdog.cpp and UDPManagerEnding.cpp.
class UDPManager : public BattleConnection {
public:
    /// How far the end of the battle has come. It never goes back within a battle.
    enum EndStage : int {
        kUnconfirmed = 0, ///< The battle runs, or the server has not yet confirmed its end.
        kOfferingResult = 1,
        kResultKnown = 2,
        kClosed = 3,
    };

    /// The one that the application uses.
    static UDPManager& Instance();

    UDPManager();
    /// Call `NetworkThreads::stopAll` first, if it has ever opened a socket.
    ~UDPManager() override;

    /// Where the battle server is. The scripts set it after matching and the battle's end clears it; while it is
    /// there, a battle that is no replay is online.
    static inline std::shared_ptr<Packet::GameMatchedPacket> g_gameMatchedPacket;
    static bool isOnline();

    /// Set it before the first battle.
    void setHost(std::shared_ptr<ConnectionHost> host) { m_host = std::move(host); }

    /// Begins a battle and becomes `GameData`'s connection. Player id 0 replays `packet`; otherwise a packet makes an
    /// offline battle, and without one the socket opens to the matched game. `info` may be null.
    void Init(int playerId, std::shared_ptr<Packet::GameInitPacket> packet, std::shared_ptr<kelvarra::MapInfo> info);
    void CloseUdpConnection();

    int PlayerId() const { return m_nPlayerId; }
    std::shared_ptr<kelvarra::MapInfo> MapInfo() const;
    /// Null until the first battle has one.
    std::shared_ptr<Packet::GameInitPacket> gameInitPacket() const;
    void setGameInitPacket(std::shared_ptr<Packet::GameInitPacket> packet);
    std::shared_ptr<const Packet::GameInitPacket> initPacket() const override { return gameInitPacket(); }

    // Upload.

    /// Goes into every later command of this battle.
    Packet::GameCommand gameCommand{};
    /// The number of the last upload.
    int HeartBeatId = 0;

    void AddCommand() override;
    void SendCommand() override;
    /// Drops the message while no socket is open.
    void SendData(const google::protobuf::MessageLite& message, Packet::OpCode opCode);
    const std::vector<Packet::GameOpToServer>& CachedLocalRenderCommand() const override {
        return m_listCachedLocalRenderCommand;
    }

    // Download.

    /// Handles one datagram as the current socket's. Throws when its payload is malformed, with nothing changed: only a
    /// datagram that parses counts as heard.
    void OnUDPClientReceiveData(const Packet::NetPacket& netPacket);
    std::shared_ptr<const Packet::SingleFramePacket> PopFirstPacket() override;
    std::size_t queuedFrameCount() const override;
    /// The mean of the recent round trips in milliseconds, without the time spent in the server; 0 before the first.
    std::int64_t GetUDPDelay() const;
    void OnUDPUpdate() override;

    // The end.

    /// Once it is set, `GameResult` is the result to show.
    std::atomic<bool> bShowResult = false;

    void GameToEnd(const std::vector<PlayerScorePacket>& scores, int score) override;
    void GameToEnd(const std::vector<PlayerScorePacket>& scores) { GameToEnd(scores, m_nScore); }
    void EndGame() override;
    void SendResult();
    void GameEndConfirm();

    int EndStep() const { return m_EndStep; }
    /// Ignores a step that is not higher than the present one.
    void raiseEndStep(int step);
    /// The recorded result, the local one, or the server's, which replaces it. Null while there is none.
    std::shared_ptr<const Packet::GameResultPacket> GameResult() const;
    /// That player's row of the result, or null.
    std::shared_ptr<const PlayerScorePacket> GetPlayerScore(int playerId) const;
    int Score() const { return m_nScore; }

private:
    using Frame = std::shared_ptr<const Packet::SingleFramePacket>;

    static const Packet::GameMatchedPacket& matchedGame();
    /// Sends a message that holds nothing but the ids of the game and the local player.
    template <typename Message>
    void sendIds(Packet::OpCode opCode) {
        Message message;
        message.set_gameid(matchedGameId());
        message.set_playerid(m_nPlayerId);
        SendData(message, opCode);
    }
    static int matchedGameId();

    void resetBattleState(int playerId, std::shared_ptr<kelvarra::MapInfo> info);
    void InitLogData(std::shared_ptr<Packet::GameInitPacket> packet);
    void openSocket(const std::function<void()>& onOpened);
    bool acceptsInput() const;
    bool takeInput(Packet::GameOpToServer& command);

    /// Identifies a socket among those this connection has opened, so that a datagram of a socket that has been
    /// replaced, or that belongs to an earlier battle, can be told apart even while it is being handled.
    using SocketId = std::uint64_t;

    SocketId currentSocket() const;
    void receiveFrom(SocketId socket, const Packet::NetPacket& netPacket);
    /// Under `m_lock`, when `socket` is still the current one: notes the datagram as heard and runs `apply`.
    /// Returns whether it did.
    template <typename Apply>
    bool hearFrom(SocketId socket, std::int64_t receiveStamp, Apply&& apply);
    void receiveFrames(const Packet::GamePacket& packet, std::int64_t receiveStamp);
    void sampleDelay(const Packet::GamePacket& packet, std::int64_t receiveStamp);
    void receiveSetup(const Packet::GameInitPacket& packet);
    void receiveResult(Packet::GameResultPacket result);
    Frame makeLocalFrame();

    void UDPReconnect();
    void OnUDPClientReconnected();

    void announceEnd();
    void closeBattle(const Packet::GameResultPacket& result);

    std::shared_ptr<ConnectionHost> m_host = std::make_shared<ConnectionHost>();
    std::unique_ptr<UDPClientUtils> m_UDPClientUtils;
    int m_nScore = 0;
    /// Seconds of silence since the socket was last replaced. It starts overdue, and no battle resets it.
    float m_fReconnectTime = 100;
    int PacketId = 0;
    std::vector<Packet::GameOpToServer> m_listCachedLocalRenderCommand;

    std::atomic<int> m_EndStep = kUnconfirmed;
    std::atomic<std::int64_t> m_lLastUDPReceiveStamp = 0;

    /// Guards the members below, which the receive thread shares. Never held during a notification.
    mutable std::mutex m_lock;
    std::shared_ptr<kelvarra::MapInfo> m_mapInfo = std::make_shared<kelvarra::MapInfo>();
    std::shared_ptr<Packet::GameInitPacket> m_gameInitPacket;
    std::shared_ptr<const Packet::GameResultPacket> m_gameResultPacket;
    /// The local commands not yet acknowledged, oldest first.
    std::vector<Packet::GameOpToServer> m_listCachedSendCommand;
    /// The frames not yet run. Those from the server are consecutive and end at `m_nCachedFrame`.
    std::deque<Frame> m_listCachedCommand;
    int m_nCachedFrame = 0;
    std::deque<std::int64_t> m_listDelay;
    /// Changes with every battle and every new socket; only the socket opened under the present value is heard.
    SocketId m_currentSocket = 0;
};

} // namespace kelvarra
