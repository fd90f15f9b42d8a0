/*
 * Walks units in a fixed order, filters them, and keeps either the nearest or the whole list of
 * matches. Searches by a unit among its enemies draw on the shared vicinity list, which can hold
 * units that are too far away or have been killed since it was built, so life and distance are
 * tested again here. Searches from a bare position, or for other sides, walk whole troops instead.
 * Lists returned by reference live in members that a later call refills.
 */
#include "battle/Lists.h"
#include "battle/players/TroopManager.h"
#include "battle/units/Reach.h"

#include <algorithm>

namespace kelvarra {
namespace {

bool isOpenToAttack(const BattleUnitObject& unit) {
    return !unit.m_bKilled && unit.canBeAttacked();
}

} // namespace

UnitSpan TroopManager::enemiesAround(const BattleUnitObject& unit, Fix64 reach) {
    return m_vicinity.around(unit, getEnemyTroop(unit.troop()), reach);
}

TargetObject TroopManager::getNearestTargetInVision(const BattleUnitObject& unit, Fix64 vision) {
    if (unit.m_normalAttack == nullptr) {
        return {};
    }
    const SkillTargetData& attack = unit.m_normalAttack->getMainTarget();
    const Fix64 limit = vision == 0 ? unit.m_unitBase->m_unitVisionDistance : vision;
    // The vicinity list is widened by the largest unit radius and may stem from an earlier, longer
    // search, so `limit` has to be applied a second time.
    return nearestUnit(enemiesAround(unit, limit), unit.m_fixv3LogicPosition, limit,
                       [&](const BattleUnitObject& other) {
                           return isOpenToAttack(other) && unit.canSee(other) && attack.accepts(*other.m_unitBase);
                       });
}

void TroopManager::collectInRange(BattleUnitObject& unit, const SkillTargetData& stage, Fix64 reach,
                                  std::vector<TargetObject>& found) {
    const auto collect = [&, origin = unit.m_fixv3LogicPosition](BattleUnitObject& other) {
        if (!mayEdgeBeWithin(origin, other, reach) || !isOpenToAttack(other) || !stage.accepts(*other.m_unitBase)) {
            return;
        }
        // The reach is inclusive: at reach 5 an edge distance of exactly 5 still counts.
        if (const Fix64 distance = edgeDistance(origin, other); distance <= reach) {
            found.emplace_back(&other, distance);
        }
    };
    const TargetType side = stage.m_skillTargetBase->m_stTarget;
    if (side == TargetType::Self) {
        // The caster is its own target without any test of reach, life or armour.
        found.emplace_back(&unit, &unit);
    } else if (side == TargetType::Enemy) {
        forEachUnit(enemiesAround(unit, reach), collect);
    } else {
        // `Vicinity::around` compares only the unit and the reach, not the troops it is given.
        // Friends must therefore not go through it, or they could get the enemies cached for the
        // same unit.
        forEachUnit(getTargetTroops(unit, stage), collect);
    }
}

const std::vector<TargetObject>&
TroopManager::getTargetInSkillRange(BattleUnitObject& unit, const SkillTargetData& stage, Fix64 attackDistance) {
    // This overload and the one for a whole skill fill separate lists, so calling one leaves the
    // other's last result intact.
    ret.clear();
    collectInRange(unit, stage, attackDistance, ret);
    return ret;
}

const std::vector<TargetObject>& TroopManager::getTargetInSkillRange(BattleUnitObject& unit, const SkillData& skill) {
    m_listTargetObject.clear();
    for (const SkillTargetData* stage : skill.m_skillTargets) {
        // The stages share one list without a check for duplicates: a unit that two stages accept
        // is in it twice.
        collectInRange(unit, *stage, skill.m_fixAttackDistance, m_listTargetObject);
    }
    return m_listTargetObject;
}

TargetObject TroopManager::getNearestTargetInSkillRange(BattleUnitObject& unit, const SkillData* skill) {
    if (skill == nullptr) {
        return {};
    }
    return nearestOf(getTargetInSkillRange(unit, *skill),
                     [&](const BattleUnitObject& other) { return unit.canSee(other); });
}

TargetObject TroopManager::getNearestTarget(Troop& troop, const FixVector3& position,
                                            const std::vector<BattleUnitObject*>& excludeList) {
    // No unit does the looking here, so the status is tested directly instead of through `canSee`.
    return nearestUnit(getEnemyTroop(troop), position, Fix64::MaxValue, [&](const BattleUnitObject& other) {
        return isOpenToAttack(other) && !other.checkStatus(Status::Invisible) && !holds(excludeList, &other);
    });
}

TargetObject TroopManager::GetNearestBuilding(const FixVector3& pos) const {
    return nearestUnit(m_listTroops, pos, Fix64::MaxValue, [](const BattleUnitObject& other) {
        return !other.m_bKilled && other.m_unitBase->isStructure();
    });
}

const std::vector<BattleUnitObject*>& TroopManager::getMovableUnitList() {
    // Empty also means not yet built, so while nobody can move, each call walks the field again.
    // `updateLogic` empties the list at its end.
    if (m_listMoveableUnit.empty()) {
        forEachUnit(m_listTroops, [&](BattleUnitObject& unit) {
            if (!unit.m_bKilled && unit.m_type == CardType::Soldier && unit.CanMove()) {
                m_listMoveableUnit.push_back(&unit);
            }
        });
    }
    return m_listMoveableUnit;
}

bool TroopManager::CheckPositionInAttack(const FixVector3& pt, Fix64 width, const Troop& troop) const {
    const auto threatens = [&](const BattleUnitObject* unit) {
        // A unit with attack distance 5 threatens a body of width 1 out to 6 from its centre.
        return unit->m_unitBase->m_bAIAvoid == 1 &&
               isWithin(pt, unit->m_fixv3LogicPosition, unit->m_fixAttackDistance + width);
    };
    return std::ranges::any_of(
        troop.m_listPlayer, [&](const Player* player) { return std::ranges::any_of(player->m_listUnits, threatens); });
}

} // namespace kelvarra
