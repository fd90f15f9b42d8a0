#pragma once

#include "math/FixVector3.h"

namespace kelvarra {

class Player;
class UnitTreasure;

/// A spot where a treasure keeps coming back.
struct MapTreasure {
    int m_nUnitId;
    /// The latest treasure here, opened or not; null before the first.
    UnitTreasure* m_unit = nullptr;
    FixVector3 m_fixV3RespawnPosition;
    /// Seconds from a pickup to the next treasure.
    int m_nRespawnInterval;
    Fix64 m_fixNextRespawn;
    /// The computer player who has reserved the present treasure.
    Player* OrderPlayer = nullptr;
    /// From the hero that last looked for a treasure.
    Fix64 distance;

    MapTreasure(int unitId, const FixVector3& position, int interval)
        : m_nUnitId(unitId), m_fixV3RespawnPosition(position), m_nRespawnInterval(interval) {}

    /// Whether an unopened treasure stands here.
    bool isStocked() const;
    /// Puts a new treasure here. Throws MapError when the spot's unit is no treasure.
    void spawn(Player& owner);
    void respawnWhenDue(Player& owner);
    /// Starts the wait for the next treasure, if `picked` is this spot's.
    void notePickup(const UnitTreasure& picked);

    /// By `distance`; null comes first.
    int CompareTo(const MapTreasure* other) const { return other == nullptr ? 1 : distance.CompareTo(other->distance); }
};

} // namespace kelvarra
