#pragma once

#include "battle/players/TroopManager.h"
#include "battle/units/BattleUnitObject.h"

#include <algorithm>
#include <cstdint>

namespace kelvarra {

// Distances between units. Nearly all pairs of a battle are far out of each other's range, so each test first tries
// to reject by cheaper means; roots and angles are computed only for the few that remain.

/// A square on the ground that holds every point at most `radius` from its centre. It is the cheapest test of all.
class BoundingSquare {
public:
    BoundingSquare(const FixVector3& centre, Fix64 radius) {
        const Fix64 half = std::clamp(radius, Fix64::Zero, Fix64::PositiveInfinity) + kRoundingMargin;
        m_corner = centre.ground() - FixVector2(half, half);
        m_side = static_cast<std::uint64_t>((half + half).raw());
    }

    bool contains(const FixVector3& point) const {
        // Read as unsigned, an offset before the corner is larger than any side.
        const FixVector2 offset = point.ground() - m_corner;
        return std::max(static_cast<std::uint64_t>(offset.x.raw()), static_cast<std::uint64_t>(offset.y.raw())) <=
               m_side;
    }

private:
    /// Squares round down, so a computed distance may fall short of the true one by this much.
    static constexpr Fix64 kRoundingMargin = Fix64::FromRaw(64);

    FixVector2 m_corner;
    std::uint64_t m_side;
};

/// True only if `Fix64::Sqrt(square) > limit`; false tells nothing. It holds because that root is never below the
/// exact one rounded down. Values that could overflow are left to the exact test.
inline bool isSurelyBeyond(Fix64 square, Fix64 limit) {
    const auto rawSquare = static_cast<std::uint64_t>(square.raw());
    const auto bound = static_cast<std::uint64_t>(limit.raw()) + 1;
    return rawSquare << Fix64::FRACTIONAL_PLACES >= bound * bound && (rawSquare >> 50 | bound >> 31) == 0;
}

/// Whether two points are at most `limit` apart.
inline bool isWithin(const FixVector3& a, const FixVector3& b, Fix64 limit) {
    const Fix64 square = FixVector3::SqrMagnitude(a - b);
    return !isSurelyBeyond(square, limit) && Fix64::Sqrt(square) <= limit;
}

/// Whether two points are strictly less than `limit` apart.
inline bool isCloserThan(const FixVector3& a, const FixVector3& b, Fix64 limit) {
    return isWithin(a, b, limit - Fix64::FromRaw(1));
}

/// The distance on the ground from `origin` to the edge of `target`, whose footprint is wide and flat.
Fix64 edgeDistance(const FixVector3& origin, const BattleUnitObject& target);

/// False only if that distance exceeds `reach`: no direction makes a unit wider than its full width.
inline bool mayEdgeBeWithin(const FixVector3& origin, const BattleUnitObject& target, Fix64 reach) {
    const Fix64 widest = Fix64::Max(target.m_unitBase->m_unitWidth, Fix64::Zero);
    return !isSurelyBeyond(FixVector2::SqrMagnitude(target.m_fixv3LogicPosition.ground() - origin.ground()),
                           reach + widest);
}

/// Whether that distance is at most `reach`.
inline bool isEdgeWithin(const FixVector3& origin, const BattleUnitObject& target, Fix64 reach) {
    if (!mayEdgeBeWithin(origin, target, reach)) {
        return false;
    }
    // An edge is never farther than its centre, so the angle matters only near the rim.
    const bool isCentreWithin = FixVector2::Distance(target.m_fixv3LogicPosition.ground(), origin.ground()) <= reach;
    return (isCentreWithin && target.m_unitBase->m_unitWidth >= 0) || edgeDistance(origin, target) <= reach;
}

/// Of a list of units or troops, the unit nearest to `origin` by centre distance, at most `limit` away, that `accepts`
/// agrees to.
template <typename Units, typename Filter>
TargetObject nearestUnit(const Units& units, FixVector3 origin, Fix64 limit, Filter&& accepts) {
    TargetObject nearest;
    forEachUnit(units, [&](BattleUnitObject& unit) {
        const Fix64 square = FixVector3::SqrMagnitude(origin - unit.m_fixv3LogicPosition);
        if (isSurelyBeyond(square, limit) || !accepts(unit)) {
            return;
        }
        if (const Fix64 distance = Fix64::Sqrt(square); distance <= limit) {
            nearest = {&unit, distance};
            limit = distance - Fix64::FromRaw(1);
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
