/*
 * Drives a soldier one frame at a time. OnLogic first starts the skills due when an enemy is first
 * seen or first within reach, then either advances the skill in progress or lets doAttackOrMove
 * strike, walk or wait. The flags m_bInBattle and m_bStartAttack keep those first-time steps from
 * repeating. chooseDestination and FollowHero work as a pair: a null destination from the first
 * hands the frame to the second.
 */
#include "battle/units/UnitSoldier.h"

#include "battle/GameData.h"
#include "battle/units/Reach.h"
#include "battle/units/UnitHero.h"
#include "map/terrain/PathRequestManager.h"

#include <algorithm>

namespace kelvarra {
namespace {

// Bounds the search in RetrievePosition, which might not end if no ground toward the hero were
// walkable. With steps of length one it reaches about 20 units.
constexpr int kMostStepsOffBlockedGround = 20;

/// These two also stop walking for their main skill.
constexpr int kFirstSkirmisherId = 608;
constexpr int kSecondSkirmisherId = 640;

} // namespace

FixVector3 UnitSoldier::RetrievePosition(const FixVector3& pos) {
    const UnitHero* const hero = m_player != nullptr ? m_player->liveHero() : nullptr;
    if (hero == nullptr || PathRequestManager::CheckWalkable(pos)) {
        return pos;
    }
    const FixVector3 step = (hero->m_fixv3LogicPosition - pos).GetNormalized();
    FixVector3 position = pos;
    for (int i = 0; i < kMostStepsOffBlockedGround && !PathRequestManager::CheckWalkable(position); ++i) {
        // Height is dropped here: a position that had to move comes back with y 0, while one that
        // was walkable from the start keeps its own y.
        position = {position.x + step.x, 0, position.z + step.z};
    }
    return position;
}

void UnitSoldier::onCreate() {
    becomeKind(CardType::Soldier, true, true);
    loadProperties();
    createView();
    if (m_player != nullptr) {
        doFirstSkillOn(SkillTriggerType::OnCreate);
    }
}

void UnitSoldier::doFirstSkillOn(SkillTriggerType trigger) {
    // List order decides: of two skills with the same trigger only the earlier one starts, and
    // without a match nothing happens.
    const auto skill = std::ranges::find_if(
        m_listSkills, [&](const SkillData* each) { return each->m_basicData->m_skillTrigger == trigger; });
    if (skill != m_listSkills.end()) {
        doSkill(*skill);
    }
}

void UnitSoldier::OnLogic(Fix64 dt) {
    onEnterBattle();
    if (m_currentSkill != nullptr) {
        advanceSkill(dt);
    } else {
        doAttackOrMove(dt);
    }
}

void UnitSoldier::onDie() {
    // Stopping comes first; done after the next call, it could cut short the very skill that death
    // starts.
    stopSkill();
    doFirstSkillOn(SkillTriggerType::OnDie);
    showDeath();
}

void UnitSoldier::onEnterBattle() {
    if (!m_bInBattle && !m_toNearstInVision.IsNull()) {
        enterBattle();
    }
    // The flag is tested before the search, which spares the search once the first attack has
    // begun. Both branches can run in the same frame.
    if (!m_bStartAttack && !GameData::g_troopManager.getNearestTargetInSkillRange(*this, m_normalAttack).IsNull()) {
        doFirstSkillOn(SkillTriggerType::OnStartAttack);
        m_bStartAttack = true;
    }
}

/// The skills listed after the one that starts now never get their first cooldown.
void UnitSoldier::enterBattle() {
    for (SkillData* skill : m_listSkills) {
        // A skill that is both delayed and triggered on entry starts its cooldown before it is
        // cast.
        if (skill->m_basicData->m_skillCDType == CDType::Delay) {
            skill->StartCoolDown();
        }
        if (skill->m_basicData->m_skillTrigger == SkillTriggerType::OnEnter) {
            doSkill(skill);
            break;
        }
    }
    m_bInBattle = true;
}

void UnitSoldier::doAttackOrMove(Fix64 /*dt*/) {
    if (isReadyToStrike()) {
        m_fixCurrentMoveSpeed = Fix64::Zero;
    }
    // If Attack returns false, the soldier may still walk in this frame.
    if ((CanAttack() && Attack(true)) || !CanMove()) {
        return;
    }
    if (BattleUnitObject* destination = chooseDestination()) {
        MoveToTarget(*destination);
    } else {
        FollowHero();
    }
}

bool UnitSoldier::isReadyToStrike() {
    const bool isSkirmisher = m_unitBase->m_id == kFirstSkirmisherId || m_unitBase->m_id == kSecondSkirmisherId;
    return checkSkillCanRelease(m_normalAttack) || (isSkirmisher && checkSkillCanRelease(getMainAttackSkill()));
}

/// The unit to walk up to. Null tells the soldier to stay near its hero.
BattleUnitObject* UnitSoldier::chooseDestination() {
    if (m_lockedAttackUnit != nullptr) {
        return m_lockedAttackUnit;
    }
    if (BattleUnitObject* enemy = enemySeenByHero()) {
        return enemy;
    }
    // Marching soldiers head for an enemy hero, others with a maker for their own living hero.
    // Either falls back to the enemy crystal when there is no such hero.
    const bool marches = m_bMoveToEmenyHero || (m_maker != nullptr && m_maker->m_type == CardType::ArsenalTower);
    if (!marches && m_maker == nullptr) {
        return nullptr;
    }
    BattleUnitObject* const hero = marches ? firstEnemyHero() : player().liveHero();
    return hero != nullptr ? hero : GameData::map().GetEnemyCrystal(troop().m_troopId);
}

BattleUnitObject* UnitSoldier::enemySeenByHero() const {
    UnitHero* const hero = player().liveHero();
    // The hero's vision finds the enemy, but the soldier's own check decides whether it can be
    // attacked.
    BattleUnitObject* const enemy = hero != nullptr ? hero->GetNearestUnitInVision().m_target : nullptr;
    return enemy != nullptr && CheckCanAttackUnit(*enemy) ? enemy : nullptr;
}

/// The hero, dead or alive, of the first player of any other troop.
BattleUnitObject* UnitSoldier::firstEnemyHero() const {
    for (const Troop* other : GameData::g_troopManager.m_listTroops) {
        if (other != &troop() && !other->m_listPlayer.empty()) {
            return other->m_listPlayer.front()->m_hero;
        }
    }
    return nullptr;
}

void UnitSoldier::FollowHero() {
    UnitHero* const hero = player().liveHero();
    if (hero == nullptr) {
        m_fixCurrentMoveSpeed = Fix64::Zero;
    } else if (isWithin(m_fixv3LogicPosition, hero->m_fixv3LogicPosition, GameData::g_fixFollowDistance)) {
        ClearPath();
    } else {
        MoveToTarget(*hero);
    }
}

} // namespace kelvarra
