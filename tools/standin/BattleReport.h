#pragma once

#include "net/NetPacket.pb.h"

#include <vector>

namespace kelvarra::standin {

/// What the relay knows of a battle once every player has reported a result or has gone.
struct BattleReport {
    int gameId = 0;
    std::vector<Packet::GameResultPacket> results; ///< As the clients reported them, earliest first.
    bool resultsAgree = true;                      ///< Same last frame, score and rows from everyone.
    Packet::GameInitPacket recording;              ///< Ready to be replayed.
};

} // namespace kelvarra::standin
