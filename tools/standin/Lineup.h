#pragma once

#include "net/NetPacket.pb.h"

#include <span>

namespace kelvarra::standin {

/// Two players in a single room, four in a double and six in a melee.
[[nodiscard]] int roomSize(Packet::RoomType type);

/// Seats the humans, at least one, in teams 1 and 2 by turns and fills the room with computer players.
/// These take the humans' races and decks, so that the stand-in needs none of the game's tables.
void addLineup(Packet::GameInitPacket& setup, std::span<const Packet::PlayerPacket> humans);

} // namespace kelvarra::standin
