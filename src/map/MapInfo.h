#pragma once

#include "map/victory/MapVictoryCondition.h"
#include "net/PacketFwd.pb.h"

#include <memory>
#include <vector>

namespace kelvarra {

struct MapRespawnUnit {
    int UnitId = 0;
    /// From 1 up, the unit gets the bonuses of its card at that level.
    int Level = 0;
};

struct MapCard {
    int CardId = 0;
    int Level = 0;
};

/// What a map hands out together at one moment.
template <typename Entry>
struct TimedList {
    std::vector<Entry> List;
    /// The logic time at which it is due, in seconds.
    Fix64 time;
    /// Where schedules repeat: how long after the schedule's last entry it is due again.
    Fix64 incTime;
};

/// A wave of units.
using MapRespawnList = TimedList<MapRespawnUnit>;
/// A grant of cards.
using MapCardList = TimedList<MapCard>;

/// The description of one battle's map, which the scripts fill. The map uses up or turns the schedules as the battle
/// runs, so each battle needs a fresh one.
struct MapInfo {
    int MapId = 0;
    /// The number in the paths of the map's assets.
    int MapSkin = 0;
    /// The mode; see `makeMap`.
    int Catalog = 0;
    /// A slot for the scripts. The battle takes its packet from the connection.
    std::shared_ptr<Packet::GameInitPacket> gameInitPacket;
    /// Null when no clock ends the battle.
    std::shared_ptr<MapVictoryCondition> victory;
    /// For sides 1 and 2 of the face-to-face map. The first is also the waves of tower defence.
    std::vector<MapRespawnList> RespawnList1;
    std::vector<MapRespawnList> RespawnList2;
    std::vector<MapCardList> CardList1;
    std::vector<MapCardList> CardList2;
};

} // namespace kelvarra
