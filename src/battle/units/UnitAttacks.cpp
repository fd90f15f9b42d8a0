/*
 * Chooses a unit's target and skill, and runs the skill to its end. updateLock refreshes the
 * nearest target in vision; doAttackOrMove calls Attack, which tries the main skill and then the
 * normal one through checkSkillCanRelease, and doSkill starts the one that passes. The check
 * leaves its aim in the skill's m_startTarget, so it has to run just before the start.
 * m_currentSkill holds the one running skill, and while it is set doSkill starts no other.
 */
#include "app/services/AppTools.h"
#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/Lists.h"
#include "battle/Required.h"
#include "battle/units/Reach.h"
#include "battle/units/UnitHero.h"

#include <algorithm>

namespace kelvarra {
namespace {

/// These two skills close a gap: they are for targets beyond the unit's own reach.
constexpr int kFirstGapSkillId = 35;
constexpr int kSecondGapSkillId = 69;
/// This one waits until the target is close.
constexpr int kPointBlankSkillId = 90;
constexpr Fix64 kPointBlankDistance = 2;

// With a skill reach of 5, an ordinary skill takes a target at 3 but not one at exactly 5, and the
// point-blank skill takes one at 2 but not at 3. A gap skill of a unit that itself reaches 2 needs
// a target beyond 2; no upper limit is tested here.
bool isAtUsableDistance(const SkillData& skill, Fix64 distance) {
    const int id = skill.m_basicData->m_skillId;
    if (id == kFirstGapSkillId || id == kSecondGapSkillId) {
        return distance > skill.m_unit->m_fixAttackDistance;
    }
    return distance < skill.m_fixAttackDistance && (id != kPointBlankSkillId || distance <= kPointBlankDistance);
}

bool needsNoTarget(const SkillData& skill) {
    return skill.m_basicData->getMainTarget().m_stCatalog == SkillTargetCatalog::Halo ||
           skill.getMainTarget().m_skillTargetBase->m_stTarget == TargetType::Self;
}

} // namespace

void BattleUnitObject::updateLock() {
    m_toNearstInVision = GameData::g_troopManager.getNearestTargetInVision(*this, Fix64::Zero);
    // The lock is left alone during a cast, but the nearest target is refreshed all the same,
    // since skills that trigger in battle read it.
    if (m_normalAttack != nullptr && !isCasting()) {
        setLockedAttackUnit(m_toNearstInVision.m_target);
    }
}

void BattleUnitObject::setLockedAttackUnit(BattleUnitObject* unit) {
    // Losing the target, with a null unit, counts as a change too.
    if (unit != m_lockedAttackUnit) {
        // They go without being stopped, so any statuses that they hold stay.
        std::erase_if(m_listBuff, [](const Buff* buff) { return buff->ContainEffect(EffectId::LockedBonus); });
    }
    m_lockedAttackUnit = unit;
}

TargetObject BattleUnitObject::getNearestUnit(const std::vector<Troop*>& list, Fix64 vision) const {
    return nearestUnit(list, m_fixv3LogicPosition, vision, [&](const BattleUnitObject& other) {
        return other.canBeAttacked() && canSee(other) && CheckCanAttackUnit(other);
    });
}

bool BattleUnitObject::CanAttack() const {
    // A unit has to stand still to attack, even when no status forbids it.
    return m_fixCurrentMoveSpeed == 0 && !checkStatus(Status::AttackDisabled) && !checkStatus(Status::Frozen) &&
           !checkStatus(Status::Sheep);
}

bool BattleUnitObject::CanAttackUnit(const BattleUnitObject& target) const {
    return m_normalAttack != nullptr && isEdgeWithin(m_fixv3LogicPosition, target, m_normalAttack->m_fixAttackDistance);
}

bool BattleUnitObject::CheckCanAttackUnit(const BattleUnitObject& target) const {
    return m_normalAttack != nullptr && m_normalAttack->getMainTarget().accepts(*target.m_unitBase);
}

SkillData* BattleUnitObject::getAttackSkill() const {
    if (checkStatus(Status::AttackDisabled)) {
        return nullptr;
    }
    SkillData* const main = usableMainSkill();
    return main != nullptr ? main : &required(m_normalAttack, "the unit's first skill");
}

SkillData* BattleUnitObject::usableMainSkill() const {
    return checkStatus(Status::SkillDisabled) ? nullptr : getMainAttackSkill();
}

bool BattleUnitObject::checkSkillCanRelease(SkillData* skill) {
    if (skill == nullptr) {
        return false;
    }
    // An aim left from an earlier check must not reach doSkill; a skill that needs no target then
    // starts with none.
    skill->m_startTarget = nullptr;
    if (!skill->canRelease()) {
        return false;
    }
    if (m_type == CardType::Magic) {
        return true;
    }
    const SkillTriggerType trigger = skill->m_basicData->m_skillTrigger;
    // Other triggers, such as OnCreate, fail here; UnitBuilding::onCreate starts that kind through
    // doSkill directly.
    const bool isTriggered =
        trigger == SkillTriggerType::Always || (trigger == SkillTriggerType::InBattle && !m_toNearstInVision.IsNull());
    return isTriggered && (needsNoTarget(*skill) || aimAtNearestInReach(*skill));
}

bool BattleUnitObject::aimAtNearestInReach(SkillData& skill) {
    const TargetObject nearest = GameData::g_troopManager.getNearestTargetInSkillRange(*this, &skill);
    if (nearest.IsNull() || !isAtUsableDistance(skill, nearest.m_distance)) {
        return false;
    }
    m_v3CurrentFaceDirection = directionTo(nearest.m_target->m_fixv3LogicPosition);
    skill.m_startTarget = nearest.m_target;
    return true;
}

bool BattleUnitObject::Attack(bool skill) {
    // A running skill counts as attacking, so doAttackOrMove does not walk off during it.
    if (m_currentSkill != nullptr) {
        return true;
    }
    // The release check comes first: it turns the unit even when a knock-back then holds the skill back.
    if (SkillData* main = usableMainSkill(); skill && checkSkillCanRelease(main) && !m_beatBackData) {
        doSkill(main);
        return true;
    }
    // Also reached when a knock-back holds the main skill back, so the normal attack stays
    // possible.
    if (checkSkillCanRelease(m_normalAttack)) {
        doSkill(m_normalAttack);
        return true;
    }
    return false;
}

void BattleUnitObject::doSkill(SkillData* skill, const TargetObject* target, Player* replaceMaker) {
    // The path is dropped even if no skill starts.
    ClearPath();
    if (skill == nullptr || m_currentSkill != nullptr) {
        return;
    }
    skill->start(target, replaceMaker);
    if (OnSkillStart) {
        OnSkillStart({}, skill->m_startTarget, skill);
    } else {
        AppTools::LogError("OnSkillStart is null " + m_strUniqueId);
    }
    // Set last: while start and the callback run, the unit still has no current skill.
    m_currentSkill = skill;
}

// Needs a current skill, which it does not check for. Returns whether that skill has completed.
bool BattleUnitObject::advanceSkill(Fix64 dt) {
    // A skill may stop itself, as a blink does, and is then already forgotten.
    SkillData& skill = *m_currentSkill;
    skill.updateLogic(dt);
    if (skill.m_bCompleted) {
        m_currentSkill = nullptr;
    }
    return skill.m_bCompleted;
}

void BattleUnitObject::stopSkill() {
    if (m_currentSkill == nullptr) {
        return;
    }
    // The transform skill of a unit that is not yet killed runs on. Callers are not told:
    // knockBack still resets the cooldowns after such a refusal. endCurrentSkill stops a skill
    // without this test.
    if (m_currentSkill->m_basicData->m_skillId == kTransformSkillId && !m_bKilled) {
        AppTools::Log("狼人的变身技能不可以被打断");
        return;
    }
    endCurrentSkill();
}

void BattleUnitObject::endCurrentSkill() {
    m_currentSkill->Stop();
    m_currentSkill = nullptr;
}

void BattleUnitObject::ResetSkillCoolDown(BreakType type) {
    for (SkillData* skill : m_listSkills) {
        skill->resetCooldown(type);
    }
}

void BattleUnitObject::doAttackOrMove(Fix64 /*dt*/) {
    // With nothing to attack, the unit heads for the hero of its own player; without a hero no
    // move is asked for.
    if (!Attack(true) && player().m_hero != nullptr) {
        MoveToTarget(*player().m_hero);
    }
}

void BattleUnitObject::addAttackingObj(BattleUnitObject& obj) {
    appendOnce(m_listAttackingList, &obj);
}

void BattleUnitObject::addAttackMeObj(BattleUnitObject& obj) {
    appendOnce(m_listAttackMe, &obj);
}

void BattleUnitObject::addAttackMeBulletObj(BulletObject& obj) {
    appendOnce(m_listAttackMeBullet, &obj);
}

void BattleUnitObject::removeAttackingObj(BattleUnitObject& obj) {
    removeFirst(m_listAttackingList, &obj);
}

void BattleUnitObject::removeAttackMeObj(BattleUnitObject& obj) {
    removeFirst(m_listAttackMe, &obj);
}

void BattleUnitObject::removeAttackMeBulletObj(BulletObject& obj) {
    removeFirst(m_listAttackMeBullet, &obj);
}

} // namespace kelvarra
