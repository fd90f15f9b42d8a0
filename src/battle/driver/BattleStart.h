#pragma once

#include "battle/players/PlayerFactory.h"
#include "net/PacketFwd.pb.h"

namespace kelvarra {

class BattleLogic;

/// Starts the battle that `packet` describes on `GameData::g_map`: seeds the random generator, makes the troops and
/// their players in the packet's order, and lets the map add its own.
void startBattleFrom(const Packet::GameInitPacket& packet, BattleLogic& logic, const PlayerKinds& kinds);

} // namespace kelvarra
