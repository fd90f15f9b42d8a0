#pragma once

#include "standin/BattleReport.h"
#include "standin/Seat.h"

#include <functional>
#include <vector>

namespace kelvarra::standin {

/// The server's side of one battle, without sockets or timers. It simulates nothing.
///
/// Nothing here is sent on a timer except frames: a client repeats its question until it has the answer.
///
///     GAME_ENTER        GAME_INIT, whose `currentFrame` tells a late comer how far to catch up
///     GAME_INIT         GAME_INIT_PROGRESS with everybody's progress
///     GAME_PREPARED     GAME_START once everybody is prepared, else the progress
///     GAME              (each tick) GAME with the frames after the last one that the client has run
///     GAME_RECONNECTED  nothing; like any message it moves the player to the socket it came from
///     GAME_TO_END       GAME_END
///     GAME_RESULT       GAME_RESULT: the first that anybody reported
///     GAME_END          nothing
class RelayedBattle {
public:
    using Send = std::function<void(Peer to, const Packet::NetPacket& message)>;

    /// Every player of `setup` who is not a computer player gets a seat.
    RelayedBattle(int gameId, Packet::GameInitPacket setup, Send send, TimePoint now);

    /// Throws when the payload is malformed.
    void receive(Peer from, const Packet::NetPacket& message, TimePoint now);

    /// Once the battle has started, makes the next frame and offers each player what that player lacks.
    void tick(TimePoint now);

    /// Whether each player has reported a result or has not been heard since `cutOff`.
    [[nodiscard]] bool isOver(TimePoint cutOff) const;
    /// Whether nobody has been heard since `cutOff`.
    [[nodiscard]] bool isDeserted(TimePoint cutOff) const;

    [[nodiscard]] std::optional<Peer> peerOf(int playerId) const;
    [[nodiscard]] BattleReport report() const;

private:
    template <typename Message>
    using Handler = void (RelayedBattle::*)(Seat&, const Message&);

    template <typename Message>
    void dispatch(Peer from, const Packet::NetPacket& message, TimePoint now, Handler<Message> handler);

    void onEnter(Seat& seat, const Packet::GameEnterPacket& message);
    void onProgress(Seat& seat, const Packet::PlayerInitPacket& message);
    void onPrepared(Seat& seat, const Packet::GameEnterPacket& message);
    void onUpload(Seat& seat, const Packet::GamePacketToServer& message);
    void onToEnd(Seat& seat, const Packet::GameEndPacket& message);
    void onResult(Seat& seat, const Packet::GameResultPacket& message);

    void sendProgress(const Seat& seat);
    void offerFrames(const Seat& seat, TimePoint now);
    void send(const Seat& seat, const google::protobuf::MessageLite& message, Packet::OpCode opCode);
    [[nodiscard]] bool hasStarted() const;
    [[nodiscard]] int lastFrame() const { return static_cast<int>(m_frames.size()) - 1; }

    int m_gameId;
    Packet::GameInitPacket m_setup;
    Send m_send;
    std::vector<Seat> m_seats;
    /// By number. A replay drops a recording's first frame, so frame 0 exists and is empty.
    std::vector<Packet::SingleFramePacket> m_frames{1};
    std::vector<Packet::GameResultPacket> m_results;
};

} // namespace kelvarra::standin
