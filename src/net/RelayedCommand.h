#pragma once

#include "net/NetPacket.pb.h"

namespace kelvarra {

/// A player's steering and card input in the form in which a frame carries it. A surrender is not part of it.
inline Packet::GameOpToClient relayedInput(const Packet::GameOpToServer& command, int playerId) {
    Packet::GameOpToClient relayed;
    relayed.set_playerid(playerId);
    relayed.set_packetid(command.packetid());
    relayed.set_x(command.x());
    relayed.set_y(command.y());
    relayed.set_cardid(command.cardid());
    relayed.set_slotid(command.slotid());
    relayed.set_placecardx(command.placecardx());
    relayed.set_placecardy(command.placecardy());
    relayed.set_changecard(command.changecard());
    return relayed;
}

} // namespace kelvarra
