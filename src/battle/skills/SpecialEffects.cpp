/*
 * Carries out the skill effects that move, copy or trade units. A displacement sets a new logic
 * position at once and drops the old path. Cloning runs in a fixed order: work out the creation
 * parameters, let the caster summon the copy, pass on the buffs, then show the animation. A trade
 * picks one soldier from each side, then exchanges their players and their places in the towers'
 * batches. The ids of a few casters decide where a copy stands and how many hit points it gets.
 */
#include "battle/skills/SpecialEffects.h"

#include "battle/KnownIds.h"
#include "battle/players/Player.h"
#include "battle/units/UnitArsenalTower.h"
#include "battle/units/UnitHero.h"
#include "map/terrain/PathRequestManager.h"

namespace kelvarra {
namespace {

constexpr Fix64 kBlinkMode = 1;
constexpr Fix64 kPullMode = 2;

/// Its copy has the hit points that the effect names.
constexpr int kMirrorCasterId = 16;
/// Its copy has a share of the target's hit points.
constexpr int kSplitterCasterId = 17;
/// Its copy takes its own place, with its own hit points.
constexpr int kMimicCasterId = 631;

void moveAtOnce(BattleUnitObject& unit, const FixVector3& position) {
    unit.SetLogicPosition(position, true);
    unit.ClearPath();
}

/// Where `mover` ends when it goes straight for `goal` until their bodies touch.
FixVector3 closeUp(const BattleUnitObject& mover, const BattleUnitObject& goal, bool slides) {
    // Centres 10 apart with body widths 1 and 2 leave a gap of 7 to travel. Bodies that already
    // overlap give a negative gap.
    const Fix64 gap = FixVector3::Distance(mover.m_fixv3LogicPosition, goal.m_fixv3LogicPosition) -
                      mover.m_unitBase->m_unitBodyWidth - goal.m_unitBase->m_unitBodyWidth;
    return BattleUnitObject::GetNextPosition(gap, mover.m_fixv3LogicPosition,
                                             mover.directionTo(goal.m_fixv3LogicPosition), slides);
}

void pullIn(const BattleUnitObject& caster, BattleUnitObject& target) {
    const FixVector3 beside = closeUp(target, caster, false);
    // If the way yields an infinite position, the target lands on the caster's own spot instead.
    moveAtOnce(target, FixVector3::IsInfinity(beside) ? caster.m_fixv3LogicPosition : beside);
    // The view jumps too.
    target.recordLastPos();
    if (target.m_type == CardType::Hero) {
        // The cast relies on each unit of type Hero being a UnitHero.
        static_cast<UnitHero&>(target).ResetRenderPosition();
    }
}

void giveMainSkillBuff(const BattleUnitObject& caster, BattleUnitObject& receiver) {
    if (const SkillData* main = caster.getMainAttackSkill()) {
        receiver.addBuff(main->getMainTarget());
    }
}

// A unit without a tower belongs to no batch, so null means that there is nothing to replace.
void replaceInBatch(UnitArsenalTower* tower, BattleUnitObject& leaving, BattleUnitObject& joining) {
    if (tower != nullptr) {
        tower->RemoveUnit(leaving);
        tower->AddUnit(joining);
    }
}

// The corners are tried in a fixed order. Around (10, 10) with an offset of 2 these are (12, 12),
// (8, 8), (12, 8) and (8, 12). If none is walkable, the centre is returned without a check.
FixVector3 walkableCornerOf(const FixVector3& centre, Fix64 offset) {
    for (const FixVector3& corner : {FixVector3(1, 0, 1), {-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}}) {
        if (const FixVector3 point = onGround(centre) + corner * offset; PathRequestManager::CheckWalkable(point)) {
            return point;
        }
    }
    return onGround(centre);
}

bool clonesBesideTarget(const BattleUnitObject& caster) {
    return caster.m_unitBase->m_id == kMirrorCasterId || caster.m_unitBase->m_id == kSplitterCasterId;
}

// For the splitter this also hurts the target, so it must run only once per clone. Casters without
// a case of their own leave the hit points as UnitCreateParams sets them.
UnitCreateParams prepareClone(const BattleUnitObject& caster, BattleUnitObject& target, Fix64 value) {
    UnitCreateParams ucp(target.m_unitBase->m_id, CardType::None, onGround(caster.m_fixv3LogicPosition));
    ucp.moveToEmenyHero = target.m_bMoveToEmenyHero;
    if (clonesBesideTarget(caster)) {
        ucp.position = walkableCornerOf(target.m_fixv3LogicPosition, target.m_unitBase->m_unitWidth);
    }
    switch (caster.m_unitBase->m_id) {
    case kMimicCasterId:
        // A caster with 500 hit points left that copies a unit of 300 yields a copy with 300; with
        // 120 left, the copy has 120.
        ucp.hp = ucp.maxHp = Fix64::Min(caster.m_fixHp, target.m_fixOrignalHp);
        break;
    case kMirrorCasterId:
        ucp.hp = ucp.maxHp = value;
        break;
    case kSplitterCasterId:
        // Worked out before the damage, which would change the base. At 200 hit points and a value
        // of 40, the copy gets 80 and the target is hurt by 80.
        ucp.hp = target.m_fixHp * value / 100;
        target.doHurt({.m_fixDamage = ucp.hp});
        break;
    default:
        break;
    }
    return ucp;
}

// Buffs are added anew from their stages; the Buff objects themselves are not shared. The two
// units must differ, since adding to the list being walked could invalidate the loop.
void copyLiveBuffs(const BattleUnitObject& from, BattleUnitObject& to) {
    for (const Buff* buff : from.m_listBuff) {
        if (!buff->m_bIsEnd) {
            to.addBuff(*buff->m_skillTarget);
        }
    }
}

void equipClone(BattleUnitObject& caster, const BattleUnitObject& target, BattleUnitObject& copy) {
    copyLiveBuffs(caster, copy);
    copyLiveBuffs(target, copy);
    if (clonesBesideTarget(caster)) {
        giveMainSkillBuff(caster, copy);
    }
    UnitArsenalTower* const tower = caster.m_beckonUnit;
    // replaceInBatch() accepts null, but the test is needed here before m_bKilled is read. A
    // killed tower's batch is left alone.
    if (caster.m_unitBase->m_id == kMimicCasterId && tower != nullptr && !tower->m_bKilled) {
        replaceInBatch(tower, caster, copy);
    }
}

void showCloning(const BattleUnitObject& caster) {
    if (caster.m_viewController) {
        caster.m_viewController->ShowAnimation(caster.m_unitBase->m_id == kMirrorCasterId ? "copy1" : "copy2",
                                               caster.viewPosition() + glm::vec3(0.2F, 0, 0.2F), "die1", 1, true);
    }
}

} // namespace

void displace(BattleUnitObject& caster, BattleUnitObject& target, Fix64 mode) {
    if (mode == kBlinkMode) {
        moveAtOnce(caster, target.m_fixv3LogicPosition);
    } else if (mode == kPullMode && target.m_unitBase->isStructure()) {
        // This branch must come before the general pull, or a building would be dragged to the
        // caster.
        moveAtOnce(caster, closeUp(caster, target, true));
    } else if (mode == kPullMode) {
        pullIn(caster, target);
    }
}

bool defeatsCloning(const BattleUnitObject& caster, const BattleUnitObject& target) {
    const int targetId = target.m_unitBase->m_id;
    // Only a mimic is stopped by another mimic; the other cloning casters may copy one.
    return targetId == kCrystalUnitId || (targetId == kMimicCasterId && caster.m_unitBase->m_id == kMimicCasterId);
}

void cloneUnit(BattleUnitObject& caster, BattleUnitObject& target, Fix64 value) {
    if (!target.isOnFoot() && target.m_type != CardType::Building) {
        return;
    }
    for (BattleUnitObject* copy : caster.summon(prepareClone(caster, target, value), 1)) {
        equipClone(caster, target, *copy);
    }
    showCloning(caster);
}

// Whoever is not in the caster's troop counts as an enemy. Ties go to the earlier target: of
// friendly soldiers with 30, 12 and 12 hit points, the first with 12 is taken. Unless both sides
// offer a soldier, nothing changes, not even a buff.
void swapSoldiers(BattleUnitObject& caster, const std::vector<TargetObject>& targets) {
    BattleUnitObject* weakest = nullptr;
    BattleUnitObject* strongest = nullptr;
    for (const TargetObject& target : targets) {
        BattleUnitObject* const unit = target.m_target;
        if (unit->m_unitBase->m_unitType != CardType::Soldier) {
            continue;
        }
        if (&unit->troop() == &caster.troop()) {
            weakest = weakest == nullptr || unit->m_fixHp < weakest->m_fixHp ? unit : weakest;
        } else {
            strongest = strongest == nullptr || unit->m_fixHp > strongest->m_fixHp ? unit : strongest;
        }
    }
    if (weakest == nullptr || strongest == nullptr) {
        return;
    }
    giveMainSkillBuff(caster, *strongest);

    // Kept before the first SetPlayer(), after which `weakest` no longer leads to its former
    // player.
    Player& friendlyPlayer = weakest->player();
    weakest->SetPlayer(strongest->player());
    strongest->SetPlayer(friendlyPlayer);

    // Read before the first replacement, because joining the other tower's batch may change the
    // soldier's own tower.
    UnitArsenalTower* const enemyTower = strongest->m_beckonUnit;
    replaceInBatch(weakest->m_beckonUnit, *weakest, *strongest);
    replaceInBatch(enemyTower, *strongest, *weakest);
}

} // namespace kelvarra
