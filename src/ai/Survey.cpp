/*
 * Small surveys of the battlefield that the computer player's decisions share: the living units of
 * some players, eight points around a spot, and whether the map is a face-to-face one.
 */
#include "ai/Survey.h"

#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/units/BattleUnitObject.h"

#include <algorithm>

namespace kelvarra {

UnitList livingUnits(const std::vector<Player*>& players) {
    // Counts the dead as well, so the reserved space is an upper bound and the copying below does
    // not reallocate.
    std::size_t total = 0;
    for (const Player* player : players) {
        total += player->m_listUnits.size();
    }
    UnitList units;
    units.reserve(total);
    for (const Player* player : players) {
        std::ranges::copy_if(player->m_listUnits, std::back_inserter(units),
                             [](const BattleUnitObject* unit) { return !unit->m_bKilled; });
    }
    return units;
}

// The order matters to nearestSafePoint, which keeps the first of equally near points: those on
// the axes come before the diagonal ones.
std::array<FixVector3, 8> ringAround(const FixVector3& center, Fix64 radius) {
    const Fix64 d = diagonalOf(radius);
    const auto at = [&center](Fix64 x, Fix64 z) { return center + FixVector3(x, 0, z); };
    return {at(radius, 0), at(-radius, 0), at(0, radius), at(0, -radius), at(d, d), at(d, -d), at(-d, -d), at(-d, d)};
}

bool isFaceToFace() {
    return GameData::map().Catalog == kFaceToFaceCatalog;
}

} // namespace kelvarra
