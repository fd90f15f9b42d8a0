#include "battle/players/Vicinity.h"

#include "battle/tables/UnitManager.h"
#include "battle/units/Reach.h"

namespace kelvarra {

UnitSpan Vicinity::around(const BattleUnitObject& unit, const std::vector<Troop*>& enemies, Fix64 reach) {
    if (&unit == m_centre && reach <= m_reach) {
        return m_near;
    }
    m_centre = &unit;
    m_reach = reach;
    // Whether a unit is near is too irregular to branch on: each is written, and counted only if it is.
    const BoundingSquare area(unit.m_fixv3LogicPosition,
                              Fix64::Min(reach, Fix64::PositiveInfinity) + UnitManager::Instance().widestRadius());
    std::size_t count = 0;
    for (const Troop* troop : enemies) {
        for (const Player* player : troop->m_listPlayer) {
            m_units.resize(std::max(m_units.size(), count + player->m_listUnits.size()));
            for (BattleUnitObject* other : player->m_listUnits) {
                m_units[count] = other;
                count += static_cast<std::size_t>(area.contains(other->m_fixv3LogicPosition)) &
                         static_cast<std::size_t>(!other->m_bKilled);
            }
        }
    }
    m_near = std::span(m_units).first(count);
    return m_near;
}

} // namespace kelvarra
