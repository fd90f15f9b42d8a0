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
    return m_skillTarget->checkTargetArmor(unit.m_unitBase->m_unitArmor) &&
           edgeDistanceWithin(m_maker->m_fixv3LogicPosition, unit, m_fixRange);
}

void Halo::ClearUnit() {
    if (m_memberships > 0) {
        forEachUnit(GameData::g_troopManager.m_listTroops, [this](BattleUnitObject& unit) { unit.RemoveHalo(*this); });
    }
}

void Halo::ResetUnit(BattleUnitObject& unit) {
    if (unit.m_player != nullptr &&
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
