/*
 * Delivers one hit: the main target first, then the splash around it, then the units that the
 * stage makes. The splash and the units do not depend on the target being alive.
 */
#include "battle/skills/HurtObject.h"

#include "battle/GameData.h"
#include "battle/GrowingList.h"
#include "battle/Required.h"
#include "battle/units/Reach.h"

namespace kelvarra {

HurtObject HurtObject::copyWithoutSplash() const {
    HurtObject copy = *this;
    copy.m_nExplode = Fix64::Zero;
    return copy;
}

void HurtObject::start() const {
    if (m_skillTarget == nullptr) {
        return;
    }
    const SkillTargetBase& row = *m_skillTarget->m_skillTargetBase;
    BattleUnitObject& target = required(m_target, "the target of a hurt");
    // A change of 0 skips the buff and the hurt, riding effects included, but the sound, splash
    // and units still follow.
    if (m_fixDamage != 0 && !target.m_bKilled) {
        if (row.m_stCatalog == SkillTargetCatalog::Buff) {
            // The buff goes on first, so it is already in place when the hurt lands.
            target.addBuff(*m_skillTarget);
        }
        target.doHurt(*this);
    }
    target.playEffectSound(row.m_stHitAudio);
    if (m_maker == nullptr) {
        return;
    }
    if (m_nExplode > 0) {
        splash(target);
    }
    makeUnits(target);
}

/// The target itself is not spared: it is hurt a second time.
void HurtObject::splash(const BattleUnitObject& target) const {
    // Copied, so the centre stays put even if a hurt moves the target.
    const FixVector3 centre = target.m_fixv3LogicPosition;
    for (const Player* enemy : GameData::g_troopManager.getEnemyPlayer(m_maker->troop(), true)) {
        for (BattleUnitObject* unit : GrowingList(enemy->m_listUnits)) {
            if (isWithin(centre, unit->m_fixv3LogicPosition, m_nExplode) && unit->canBeAttacked() &&
                m_skillTarget->accepts(*unit->m_unitBase)) {
                // Calling `doHurt` instead of `start` keeps a splash from setting off further
                // splashes, sounds or units.
                unit->doHurt(*this);
            }
        }
    }
}

/// Every instruction that names a unit makes it, whatever its type.
void HurtObject::makeUnits(const BattleUnitObject& target) const {
    for (const MakeUnitBase& instruction : m_skillTarget->m_skillTargetBase->m_stMakeUnits) {
        UnitCreateParams ucp(instruction.m_unitId, CardType::None, target.m_fixv3LogicPosition);
        ucp.maker = m_maker;
        m_maker->summon(ucp, instruction.m_nAmount);
    }
}

} // namespace kelvarra
