#pragma once

#include "net/NetPacket.pb.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

namespace kelvarra::standin {

/// A client's socket: its IPv4 address and its port.
struct Peer {
    std::uint32_t address = 0;
    std::uint16_t port = 0;

    bool operator==(const Peer&) const = default;
};

using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

/// A human player's place in a relayed battle. It outlasts that player's sockets and even the player's process.
class Seat {
public:
    Seat(int playerId, TimePoint now) : m_playerId(playerId), m_lastHeard(now) {}

    /// Follows the player to the socket that a message came from. Returns false for a straggler from the socket
    /// before. Entering from a new socket is a new process, which numbers its commands and frames from 1 again.
    bool hearFrom(Peer peer, bool entering, TimePoint now);

    /// Takes the commands that it has not seen yet, and the client's progress unless the upload was overtaken.
    void takeUpload(const Packet::GamePacketToServer& upload, TimePoint now);

    /// Moves the oldest waiting command into the frame; clients run only one a player in each.
    void contributeTo(Packet::SingleFramePacket& frame);

    /// The acknowledgement and the stamps of a message to this player.
    [[nodiscard]] Packet::GamePacket receipt(TimePoint now) const;

    [[nodiscard]] int playerId() const { return m_playerId; }
    [[nodiscard]] const std::optional<Peer>& peer() const { return m_peer; }
    [[nodiscard]] int handledFrame() const { return m_upstream.handledFrame; }
    [[nodiscard]] TimePoint lastHeard() const { return m_lastHeard; }

    int progress = 0;
    bool prepared = false;
    bool reported = false;

private:
    /// What the player's present process has told so far.
    struct Upstream {
        int lastPacketId = 0;
        int heartId = 0;
        int handledFrame = 0;
        std::int64_t sendStamp = 0;
        TimePoint receivedAt;
    };

    int m_playerId;
    TimePoint m_lastHeard;
    std::optional<Peer> m_peer;
    std::optional<Peer> m_formerPeer;
    Upstream m_upstream;
    std::deque<Packet::GameOpToServer> m_waiting;
};

} // namespace kelvarra::standin
