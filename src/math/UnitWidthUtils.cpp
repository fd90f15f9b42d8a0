/*
 * Finds a unit's direction on the ground and how much of its width counts there.
 */
#include "math/UnitWidthUtils.h"

namespace kelvarra {

namespace {

constexpr Fix64 kDegreesPerRadian = 180 / Fix64::PI;
constexpr Fix64 kWidthLostPerDegree{0.008F};

// Folds the circle onto 0 to 90 degrees, the angle to the nearer half of the x axis: 100 gives 80,
// 200 gives 20 and 300 gives 60.
Fix64 degreesFromXAxis(Fix64 angle) {
    if (angle < 90) {
        return angle;
    }
    return angle < 270 ? Fix64::Abs(angle - 180) : 360 - angle;
}

} // namespace

FixVector2 UnitWidthUtils::PolarCoordinate(const FixVector3& origin, const FixVector3& point) {
    const FixVector2 offset = point.ground() - origin.ground();
    const Fix64 distance = FixVector2::Magnitude(offset);
    const Fix64 angle = kDegreesPerRadian * Fix64::Atan2(offset.y, offset.x);
    // Negative angles move up a full turn: -90 becomes 270.
    return {distance, angle < 0 ? angle + 360 : angle};
}

Fix64 UnitWidthUtils::WidthScale(FixVector2 polar, CardType cardType) {
    if (cardType == CardType::Building || cardType == CardType::ArsenalTower) {
        return Fix64::One;
    }
    return Fix64::One - degreesFromXAxis(polar.y) * kWidthLostPerDegree;
}

} // namespace kelvarra
