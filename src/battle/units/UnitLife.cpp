/*
 * Carries a unit from construction to death. The constructor merges the definition, the request
 * and the card level bonuses. After that updateLogic drives each frame: attack speed and
 * knock-back first, then buffs, the death check and the kind's own OnLogic. killSelf cuts the
 * links to bullets, victims and attackers before the unit is marked dead, and SetPlayer moves a
 * living unit to another owner.
 */
#include "app/services/AppTools.h"
#include "battle/GameData.h"
#include "battle/GrowingList.h"
#include "battle/KnownIds.h"
#include "battle/Required.h"
#include "battle/bullets/BulletObject.h"
#include "battle/units/BattleUnitObject.h"

#include <algorithm>
#include <utility>

namespace kelvarra {
namespace {

// Built from the requested point without its height, so requests alike in player, unit and x and z
// give the same text.
std::string uniqueIdOf(const UnitCreateParams& ucp, const Player* player) {
    return (player != nullptr ? std::to_string(player->m_nPlayerId) : "null") + "_" + std::to_string(ucp.unitId) + "_" +
           ucp.position.x.ToString() + "," + ucp.position.z.ToString();
}

} // namespace

// A positive value in the request replaces the table's, separately for current and original hit
// points: hp 50 with maxHp 200 starts a wounded unit. A requested duration is added to the
// table's, and a negative one adds nothing.
BattleUnitObject::BattleUnitObject(const UnitBase& unitBase, const UnitCreateParams& ucp, Player* player,
                                   const CardLevelEffect* cardLevelEffect)
    : m_unitBase(&unitBase),
      m_player(player),
      m_maker(ucp.maker),
      m_strUniqueId(uniqueIdOf(ucp, player)),
      m_cardLevelEffect(copyOf(cardLevelEffect)),
      m_fixHp(ucp.hp > 0 ? ucp.hp : unitBase.m_unitHp),
      m_fixOrignalHp(ucp.maxHp > 0 ? ucp.maxHp : unitBase.m_unitHp),
      m_fixBaseDuration(unitBase.m_unitLiveDuration + Fix64::Max(ucp.Duration, Fix64::Zero)),
      m_fixAttackDistance(unitBase.m_unitAtkDistance),
      m_bMoveToEmenyHero(ucp.moveToEmenyHero),
      m_fixBaseMoveSpeed(unitBase.m_unitMoveSpeed) {
    // Skills are made before the bonuses are applied, because extendReach has to lengthen the
    // reach of each one.
    for (const SkillBase& row : unitBase.m_unitSkills) {
        m_listSkills.push_back(&GameData::g_store.make<SkillData>(*this, row, cardLevelEffect));
    }
    m_normalAttack = m_listSkills.empty() ? nullptr : m_listSkills.front();
    if (cardLevelEffect != nullptr) {
        for (const LevelEffect_Unit& bonus : cardLevelEffect->m_effectSelf) {
            applyLevelEffect(bonus);
        }
    }
    countStatuses(unitBase.m_listAddedAttribute, 1);
}

// Bonuses apply in list order to the values reached so far, so the order matters. At base speed 4,
// adding 1 and then half as much again gives 7.5; the other way round it gives 7. Ids not listed
// here change nothing.
void BattleUnitObject::applyLevelEffect(const LevelEffect_Unit& bonus) {
    const Fix64 value = bonus.m_value;
    switch (bonus.m_id) {
    case EffectId::Hp:
        setHp(m_fixOrignalHp + value);
        break;
    case EffectId::HpPercent:
        setHp(changedByPercent(m_fixOrignalHp, value));
        break;
    case EffectId::DamageBonus:
        m_dicAttributes[EffectId::DamageBonus] += value;
        break;
    case EffectId::AttackDistance:
        extendReach(value);
        break;
    case EffectId::MoveSpeed:
        m_fixBaseMoveSpeed += value;
        break;
    case EffectId::MoveSpeedFactor:
        m_fixBaseMoveSpeed = changedByPercent(m_fixBaseMoveSpeed, value);
        break;
    case EffectId::Duration:
        m_fixBaseDuration += value;
        break;
    default:
        break;
    }
}

void BattleUnitObject::extendReach(Fix64 distance) {
    m_fixAttackDistance += distance;
    for (SkillData* skill : m_listSkills) {
        skill->m_fixAttackDistance += distance;
    }
}

void BattleUnitObject::onCreate() {
    AppTools::Log("BattleUnitObject onCreate");
}

void BattleUnitObject::becomeKind(CardType kind, bool movable, bool attackable) {
    m_type = kind;
    m_movable = movable;
    m_beAttacked = attackable;
}

void BattleUnitObject::createView() {
    createFromTemplate("Prefabs/unit");
}

void BattleUnitObject::createFromTemplate(const std::string& path) {
    m_viewController = GameData::stage().createUnitView(path, *this);
}

// Depends on m_type, so becomeKind must have run. The spell takes over its maker's bonus as it is
// now; later changes to the maker do not reach it.
void BattleUnitObject::OnInited() {
    if (m_maker != nullptr && m_type == CardType::Magic && m_maker->HasEffect(EffectId::DamageBonus)) {
        setEffect({EffectId::DamageBonus, m_maker->getEffect(EffectId::DamageBonus)});
    }
}

void BattleUnitObject::updateLogic(Fix64 dt) {
    if (m_type == CardType::Treasure) {
        return;
    }
    m_fixAttackSpeed = GetAttackRatio();
    if (m_beatBackData) {
        slideBack(dt);
    }
    m_bAdjusted = false;
    // The first update just marks the unit as ready; buffs, the death check and OnLogic begin with
    // the second. A dead unit still runs its current skill.
    if (!m_bInited) {
        m_bInited = true;
    } else if (!m_bKilled) {
        updateLiving(dt);
    } else if (m_currentSkill != nullptr) {
        m_currentSkill->updateLogic(dt);
    }
}

void BattleUnitObject::updateLiving(Fix64 dt) {
    // A buff's update may add another buff, so the loop has to bear a growing list. For the same
    // reason ended buffs are erased after it.
    for (Buff* buff : GrowingList(m_listBuff)) {
        buff->updateLogic(dt);
    }
    // Comes right after the buffs, so a unit that they kill does not act any more in this frame.
    checkIsDead();
    if (m_bKilled) {
        return;
    }
    updateLock();
    OnLogic(dt);
    m_fixActuallyDuration += dt;
    // This clock pauses while attacks are disabled or the unit is knocked back, but the one above
    // runs on. After 5 seconds with 2 disabled they read 3 and 5; the lifetime goes by the 5.
    if (!checkStatus(Status::AttackDisabled) && !m_beatBackData) {
        m_fixDuration += dt;
    }
    std::erase_if(m_listBuff, [](const Buff* buff) { return buff->m_bIsEnd; });
}

bool BattleUnitObject::hasOutlivedItself() const {
    // A base duration of 0 means no time limit.
    return m_fixBaseDuration > 0 && m_fixActuallyDuration > m_fixBaseDuration;
}

void BattleUnitObject::checkIsDead() {
    if (m_fixHp <= 0 || hasOutlivedItself()) {
        killSelf();
    }
}

// The order matters: onDie finds the links cut and the auras reset, while the skills are destroyed
// after it and can still be used there.
void BattleUnitObject::killSelf() {
    sendDeadInfoToRelativeObj();
    ResetHalo();
    BaseObject::killSelf();
    onDie();
    std::ranges::for_each(m_listSkills, &SkillData::Destory);
}

void BattleUnitObject::sendDeadInfoToRelativeObj() {
    // Each list is emptied before it is walked, so a call back into this unit cannot disturb the
    // loop.
    for (BulletObject* bullet : std::exchange(m_listAttackMeBullet, {})) {
        bullet->m_bUneffect = true;
    }
    for (BattleUnitObject* victim : std::exchange(m_listAttackingList, {})) {
        victim->removeAttackMeObj(*this);
    }
    for (BattleUnitObject* attacker : std::exchange(m_listAttackMe, {})) {
        attacker->removeAttackingObj(*this);
    }
}

void BattleUnitObject::playEffectSound(const std::string& name) const {
    if (!name.empty() && m_viewController) {
        m_viewController->PlaySound("music/effects/" + name);
    }
}

void BattleUnitObject::showDeath() const {
    if (m_viewController) {
        m_viewController->OnDie();
    }
}

void BattleUnitObject::SetPlayer(Player& player, bool /*changeEnter*/, bool /*enter*/) {
    if (&player == m_player) {
        return;
    }
    if (m_player != nullptr) {
        m_player->RemoveUnit(*this);
    }
    // Ended while the old owner is still set. The transform skill is spared and runs on under the
    // new owner.
    if (m_currentSkill != nullptr && m_currentSkill->m_basicData->m_skillId != kTransformSkillId) {
        endCurrentSkill();
    }
    m_player = &player;
    player.AddUnit(*this);
    // Follows the change of owner, so that auras are worked out for the new side.
    ResetHalo();
    std::ranges::for_each(m_listSkills, &SkillData::Clear);
    if (m_viewController) {
        m_viewController->UpdateSkin();
    }
}

} // namespace kelvarra
