#pragma once

#include "math/CardType.h"
#include "math/FixVector3.h"

namespace kelvarra {

/// Ranges are measured to a unit's edge, and its footprint is wide and flat: the edge lies at
/// `width * WidthScale(PolarCoordinate(from, unit), type)` from its centre.
struct UnitWidthUtils {
    /// `point` as seen from `origin` on the ground: (distance, degrees in [0, 360) from +x toward +z).
    static FixVector2 PolarCoordinate(const FixVector3& origin, const FixVector3& point);

    /// The share of a unit's width that counts in the direction `polar.y`: from 1 along x down to 0.297 along z.
    /// Buildings are round.
    static Fix64 WidthScale(FixVector2 polar, CardType cardType);
};

} // namespace kelvarra
