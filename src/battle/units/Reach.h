#pragma once

#include "battle/players/TroopManager.h"
#include "battle/units/BattleUnitObject.h"

#include <cstdint>
#include <optional>

namespace kelvarra {

// Distances between units. Nearly all pairs of a battle are far out of each other's range, so each test first tries
// to reject by the square alone; roots and angles are computed only for the few that remain.

/// True only if `Fix64::Sqrt(square) > limit`; false tells nothing. It holds because that root is never below the
/// exact one rounded down. Values that could overflow are left to the exact test.
inline bool isSurelyBeyond(Fix64 square, Fix64 limit) {
    const auto rawSquare = static_cast<std::uint64_t>(square.raw());
    const auto bound = static_cast<std::uint64_t>(limit.raw()) + 1;
    return rawSquare >> 50 == 0 && bound >> 31 == 0 && rawSquare << Fix64::FRACTIONAL_PLACES >= bound * bound;
}

/// The distance between two points, if it is at most `limit`.
inline std::optional<Fix64> distanceWithin(const FixVector3& a, const FixVector3& b, Fix64 limit) {
    const Fix64 square = FixVector3::SqrMagnitude(a - b);
    if (isSurelyBeyond(square, limit)) {
        return std::nullopt;
    }
    const Fix64 distance = Fix64::Sqrt(square);
    return distance <= limit ? std::optional(distance) : std::nullopt;
}

/// The distance between two points, if it is strictly less than `limit`.
inline std::optional<Fix64> distanceBelow(const FixVector3& a, const FixVector3& b, Fix64 limit) {
    return distanceWithin(a, b, limit - Fix64::FromRaw(1));
}

/// The distance on the ground from `origin` to the edge of `target`, whose footprint is wide and flat.
Fix64 edgeDistance(const FixVector3& origin, const BattleUnitObject& target);

/// That distance, if it is at most `reach`.
inline std::optional<Fix64> edgeDistanceWithin(const FixVector3& origin, const BattleUnitObject& target, Fix64 reach) {
    // No direction makes a unit wider than its full width.
    const Fix64 widest = Fix64::Max(target.m_unitBase->m_unitWidth, Fix64::Zero);
    if (isSurelyBeyond(FixVector2::SqrMagnitude((target.m_fixv3LogicPosition - origin).ground()), reach + widest)) {
        return std::nullopt;
    }
    const Fix64 distance = edgeDistance(origin, target);
    return distance <= reach ? std::optional(distance) : std::nullopt;
}

/// The unit of `troops` nearest to `origin` by centre distance, at most `limit` away, that `accepts` agrees to.
template <typename Filter>
TargetObject nearestUnit(const std::vector<Troop*>& troops, const FixVector3& origin, Fix64 limit, Filter&& accepts) {
    TargetObject nearest;
    forEachUnit(troops, [&](BattleUnitObject& unit) {
        const std::optional<Fix64> distance = distanceWithin(origin, unit.m_fixv3LogicPosition, limit);
        if (distance && accepts(unit)) {
            nearest = {&unit, *distance};
            limit = *distance - Fix64::FromRaw(1);
        }
    });
    return nearest;
}

/// The first of the nearest `targets` that `accepts` agrees to.
template <typename Filter>
TargetObject nearestOf(const std::vector<TargetObject>& targets, Filter&& accepts) {
    TargetObject nearest;
    for (const TargetObject& target : targets) {
        if ((nearest.IsNull() || target.m_distance < nearest.m_distance) && accepts(*target.m_target)) {
            nearest = target;
        }
    }
    return nearest;
}

} // namespace kelvarra
