#pragma once

#include "net/PacketFwd.pb.h"

#include <functional>
#include <memory>

namespace kelvarra {

class Player;
class Troop;

/// The makers of the kinds of player that live on higher floors. Where one is not given, a plain Player stands in
/// for the local player, and asking for a computer player is an error.
struct PlayerKinds {
    std::function<std::unique_ptr<Player>(int playerId, int index, int aiTime, int aiType)> computer;
    std::function<std::unique_ptr<Player>(int playerId, int index)> local;
};

struct PlayerFactory {
    /// Makes the player that `playerPacket` describes, adds it to `troop` and initialises it. Without a packet it
    /// makes a PlayerCrystal.
    static Player& create(const Packet::PlayerPacket* playerPacket, Troop& troop, int index,
                          const PlayerKinds& kinds = {});
};

} // namespace kelvarra
