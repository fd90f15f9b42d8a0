/*
 * Works out the reach of a card's unit once, when the card is built: the unit's base attack
 * distance plus the AttackDistance bonuses that the card's own level gives it.
 */
#include "battle/players/CardData.h"

#include "battle/tables/UnitBase.h"

namespace kelvarra {

CardData::CardData(int slotId, const CardBase& cardBase, int level)
    : m_nSlotId(slotId), m_cardBase(&cardBase), m_level(level) {
    const UnitBase* const unit = cardBase.getUnitBase();
    if (unit == nullptr) {
        return;
    }
    m_fixAttackDistance = unit->m_unitAtkDistance;
    if (const CardLevelEffect* bonuses = getLevelEffect()) {
        for (const LevelEffect_Unit& bonus : bonuses->m_effectSelf) {
            if (bonus.m_id == EffectId::AttackDistance) {
                m_fixAttackDistance += bonus.m_value;
            }
        }
    }
}

} // namespace kelvarra
