/*
 * Tracks one player's socket, uploads and queued commands. `hearFrom` must accept a message before
 * its content is used, since it may reset the numbering that `takeUpload` checks against.
 */
#include "standin/Seat.h"

#include "net/RelayedCommand.h"

#include <utility>

namespace kelvarra::standin {

bool Seat::hearFrom(Peer peer, bool entering, TimePoint now) {
    if (peer == m_formerPeer) {
        return false;
    }
    if (peer != m_peer) {
        m_formerPeer = std::exchange(m_peer, peer);
        // A repeated GAME_ENTER from the same socket does not get here, so it cannot reset the
        // numbering. Commands already queued survive a reset.
        if (entering) {
            m_upstream = {};
        }
    }
    m_lastHeard = now;
    return true;
}

void Seat::takeUpload(const Packet::GamePacketToServer& upload, TimePoint now) {
    for (const Packet::GameOpToServer& command : upload.ops()) {
        // After command 3, an upload with 3, 4 and 6 yields only 4; 6 is taken once 5 has come.
        if (command.packetid() == m_upstream.lastPacketId + 1) {
            m_waiting.push_back(command);
            ++m_upstream.lastPacketId;
        }
    }
    if (upload.heartid() > m_upstream.heartId) {
        m_upstream.heartId = upload.heartid();
        m_upstream.handledFrame = upload.currentframe();
        m_upstream.sendStamp = upload.clientsendstamp();
        m_upstream.receivedAt = now;
    }
}

void Seat::contributeTo(Packet::SingleFramePacket& frame) {
    if (m_waiting.empty()) {
        return;
    }
    Packet::GameOpToClient& relayed = *frame.add_ops() = relayedInput(m_waiting.front(), m_playerId);
    relayed.set_command(m_waiting.front().command());
    m_waiting.pop_front();
}

Packet::GamePacket Seat::receipt(TimePoint now) const {
    Packet::GamePacket packet;
    packet.set_ackpacketid(m_upstream.lastPacketId);
    packet.set_heartid(m_upstream.heartId);
    packet.set_clientsendstamp(m_upstream.sendStamp);
    // Received at 1000 and answered at 1040 shows that the server held the upload for 40 ms.
    packet.set_serverrecvstamp(m_upstream.receivedAt.time_since_epoch().count());
    packet.set_serversendstamp(now.time_since_epoch().count());
    return packet;
}

} // namespace kelvarra::standin
