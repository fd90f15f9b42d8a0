/*
 * Measures ground distance to a unit's edge by subtracting its width, scaled for the direction,
 * from the centre distance.
 */
#include "battle/units/Reach.h"

#include "math/UnitWidthUtils.h"

namespace kelvarra {

Fix64 edgeDistance(const FixVector3& origin, const BattleUnitObject& target) {
    const UnitBase& definition = *target.m_unitBase;
    const FixVector2 polar = UnitWidthUtils::PolarCoordinate(origin, target.m_fixv3LogicPosition);
    // Negative when `origin` lies inside the footprint.
    return polar.x - definition.m_unitWidth * UnitWidthUtils::WidthScale(polar, definition.m_unitType);
}

} // namespace kelvarra
