/*
 * Keeps the membership of an aura in step with the battle. A full sweep over the targeted troops
 * runs while `m_bNeedUpdate` is set, and `ResetUnit` settles a single unit in between. The
 * override of `updateLogic` leaves out the base version, so an aura neither ticks nor runs out of
 * time; it ends with its maker.
 */
#include "battle/skills/Halo.h"

#include "battle/GameData.h"
#include "battle/Lists.h"
#include "battle/units/Reach.h"

namespace kelvarra {

Halo::Halo(SkillTargetData& stage, BattleUnitObject& maker)
    : Buff(stage, nullptr), m_fixRange(stage.m_fixTargetDis), m_maker(&maker) {}

std::string Halo::UniqueID() const {
    return m_maker->m_strUniqueId + "-" + std::to_string(buffId());
}

void Halo::updateLogic(Fix64 /*dt*/) {
    if (m_maker->m_bKilled) {
        m_bIsEnd = true;
        ClearUnit();
    } else if (m_bNeedUpdate) {
        forEachUnit(GameData::g_troopManager.getTargetTroops(*m_maker, *m_skillTarget),
                    [this](BattleUnitObject& unit) { joinOrLeave(unit); });
        m_bNeedUpdate = false;
    }
}

bool Halo::checkUnitInRange(const BattleUnitObject& unit) const {
    return isEdgeWithin(m_maker->m_fixv3LogicPosition, unit, m_fixRange) &&
           m_skillTarget->checkTargetArmor(unit.m_unitBase->m_unitArmor);
}

void Halo::ClearUnit() {
    for (BattleUnitObject* unit : m_joined) {
        if (unit->m_bListed) {
            unit->RemoveHalo(*this);
        }
    }
    // `RemoveHalo` may leave a unit with a further membership, so those still inside stay listed.
    // Erasing waits until the walk over the same vector is done.
    std::erase_if(m_joined, [this](const BattleUnitObject* unit) { return !unit->isInHalo(*this); });
}

void Halo::ResetUnit(BattleUnitObject& unit) {
    // The range test is a coarse screen: it must not reject a unit that `checkUnitInRange` would
    // accept. Members pass regardless, so that they can leave.
    const bool isConcerned = mayEdgeBeWithin(m_maker->m_fixv3LogicPosition, unit, m_fixRange) || unit.isInHalo(*this);
    if (isConcerned && unit.m_player != nullptr &&
        holds(GameData::g_troopManager.getTargetTroops(*m_maker, *m_skillTarget), unit.m_player->m_troop)) {
        joinOrLeave(unit);
    }
}

void Halo::joinOrLeave(BattleUnitObject& unit) {
    if (checkUnitInRange(unit)) {
        unit.AddHalo(*this);
    } else {
        unit.RemoveHalo(*this);
    }
}

} // namespace kelvarra
