/*
 * Pairs a target with its edge distance, measured from the other unit's position, when both exist.
 */
#include "battle/players/TargetObject.h"

#include "battle/units/Reach.h"

namespace kelvarra {

TargetObject::TargetObject(const BattleUnitObject* unit, BattleUnitObject* target) : m_target(target) {
    if (unit != nullptr && target != nullptr) {
        m_distance = edgeDistance(unit->m_fixv3LogicPosition, *target);
    }
}

} // namespace kelvarra
