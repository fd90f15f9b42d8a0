/*
 * Flies a bullet along a straight line until it passes an enemy or its time runs out. Each
 * `OnLogic` tests the segment from the current position to the next one before moving, so a fast
 * bullet cannot jump over the unit being tested. The hurt is applied there, on a hit only, and
 * `OnEnd` merely closes the flight.
 */
#include "battle/bullets/LineBulletObject.h"

#include "battle/GameData.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"

namespace kelvarra {
namespace {

constexpr Fix64 kLineBulletRadius{0.45F};

// The ends are excluded: between 2 and 3, the value 2.5 passes and 3 does not. Equal ends let
// nothing pass.
bool isStrictlyBetween(Fix64 value, Fix64 oneEnd, Fix64 otherEnd) {
    return Fix64::Min(oneEnd, otherEnd) < value && value < Fix64::Max(oneEnd, otherEnd);
}

} // namespace

void LineBulletObject::Create(SkillTargetData& stage, BattleUnitObject& maker, const FixVector3& position,
                              const FixVector3& direction, Fix64 speed, HurtObject hurt,
                              BattleUnitObject* excludeUnit) {
    beginFlight(stage, maker, speed, std::move(hurt));
    // There is no victim until `OnLogic` finds one.
    m_hurtObject.m_target = nullptr;
    m_fixv3LogicPosition = position;
    m_fixDirection = direction;
    // The reach becomes a time limit: 9 units at speed 6 give 1.5 seconds.
    m_fixTotalTime = stage.AttackDistance() / speed;
    // Assigning also discards the exclusions of an earlier flight; a null `excludeUnit` leaves the
    // list empty.
    m_listExclude.assign(excludeUnit != nullptr ? 1 : 0, excludeUnit);

    bindView();
    if (m_bulletController) {
        m_bulletController->m_fMoverSpeed = 0;
        m_viewObject = m_bulletController->viewObject();
        m_bulletController->BulletStart();
    }
}

void LineBulletObject::OnLogic(Fix64 dt) {
    m_fixFlyTime += dt;
    if (m_fixFlyTime > m_fixTotalTime) {
        OnEnd(nullptr);
        return;
    }
    const FixVector3 next = nextPosition(dt);
    // Only the nearest enemy is tested: one in the path that is not the nearest is passed over.
    BattleUnitObject* const nearest =
        GameData::g_troopManager.getNearestTarget(m_maker->troop(), m_fixv3LogicPosition, m_listExclude).m_target;
    if (nearest != nullptr && passes(*nearest, next)) {
        m_hurtObject.m_target = nearest;
        m_hurtObject.start();
        OnEnd(nearest);
    } else {
        m_fixv3LogicPosition = next;
        // Only the drawn height is kept from the view; the logic position is not affected by it.
        drawAt(next.ToVector3(), viewPosition().y);
    }
}

bool LineBulletObject::passes(const BattleUnitObject& unit, const FixVector3& next) const {
    const FixVector3& from = m_fixv3LogicPosition;
    const FixVector3& at = unit.m_fixv3LogicPosition;
    // One axis is enough, because a shot along x has equal z ends and could never satisfy the z
    // test. The distance then rules out units far to the side: with a unit width of 0.5 the limit
    // is 0.95.
    return (isStrictlyBetween(at.x, from.x, next.x) || isStrictlyBetween(at.z, from.z, next.z)) &&
           FixVector3::distancePoint2Line(at, from, next) <= kLineBulletRadius + unit.m_unitBase->m_unitWidth;
}

// Unlike the base version, this neither bursts the bullet nor starts the stage's child action.
void LineBulletObject::OnEnd(BattleUnitObject* target) {
    m_bEnd = true;
    if (m_bulletController) {
        m_bulletController->OnEnd(target);
    }
}

} // namespace kelvarra
