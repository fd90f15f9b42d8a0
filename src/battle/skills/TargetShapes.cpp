/*
 * Chooses the units on which a stage acts. The troop manager supplies the candidates within reach,
 * and the shape and then the effective race and armour narrow that one list in place. Each step
 * can only remove units, so the order matters: if the nearest unit of a Single stage fails the
 * last filter, the result is empty and no other unit takes its place.
 */
#include "battle/GameData.h"
#include "battle/skills/SkillTargetData.h"
#include "battle/units/Reach.h"
#include "math/UnitWidthUtils.h"

#include <algorithm>

namespace kelvarra {
namespace {

template <typename Predicate>
void keepTargetsIf(std::vector<TargetObject>& targets, Predicate keeps) {
    std::erase_if(targets, [&](const TargetObject& target) { return !keeps(*target.m_target); });
}

void keepNearest(std::vector<TargetObject>& targets, TargetType side) {
    const TargetObject nearest = nearestOf(targets, [&](const BattleUnitObject& unit) {
        return side != TargetType::Enemy || !unit.checkStatus(Status::Invisible);
    });
    // `nearest` is a copy, so it survives the overwriting of the list. Assigning zero copies
    // empties the list.
    targets.assign(nearest.IsNull() ? 0 : 1, nearest);
}

// The ends may come in either order, and touching counts: centre 5 with radius 1 meets the span
// from 8 to 6.
bool overlapsSpan(Fix64 centre, Fix64 radius, Fix64 oneEnd, Fix64 otherEnd) {
    return centre + radius >= Fix64::Min(oneEnd, otherEnd) && centre - radius <= Fix64::Max(oneEnd, otherEnd);
}

/// Overlap along one axis suffices, so a line along an axis also takes the units behind its start.
void keepOnLine(std::vector<TargetObject>& targets, const FixVector3& start, const FixVector3& end, Fix64 halfWidth) {
    keepTargetsIf(targets, [&](const BattleUnitObject& unit) {
        const FixVector3& at = unit.m_fixv3LogicPosition;
        const Fix64 width = unit.m_unitBase->m_unitWidth;
        // For a line from (0, 0) to (10, 0), a unit of width 1 at (-5, 0) fails along x, as -4 is
        // below 0, but passes along z. The distance to the line then decides.
        return (overlapsSpan(at.x, width, start.x, end.x) || overlapsSpan(at.z, width, start.z, end.z)) &&
               FixVector3::distancePoint2Line(at, start, end) <= halfWidth + width;
    });
}

void keepInFan(std::vector<TargetObject>& targets, const FixVector3& apex, const FixVector3& aim, Fix64 halfAngle) {
    const Fix64 middle = UnitWidthUtils::PolarCoordinate(apex, aim).y;
    const Fix64 low = middle - halfAngle;
    const Fix64 high = middle + halfAngle;
    keepTargetsIf(targets, [&](const BattleUnitObject& unit) {
        const Fix64 angle = UnitWidthUtils::PolarCoordinate(apex, unit.m_fixv3LogicPosition).y;
        // Angles wrap at 360. A fan from -20 to 40 takes a unit at 350, which counts as -10; a fan
        // from 320 to 380 takes one at 10, which counts as 370.
        const bool isAcrossZero = low < 0 ? angle - 360 >= low : high > 360 && angle + 360 <= high;
        return (low <= angle && angle <= high) || isAcrossZero;
    });
}

/// A line or a fan with nothing to aim at takes nobody.
void keepInShape(std::vector<TargetObject>& targets, const SkillTargetData& stage, Fix64 reach) {
    const SkillTargetBase& row = *stage.m_skillTargetBase;
    const BattleUnitObject& caster = stage.caster();
    const FixVector3& origin = caster.m_fixv3LogicPosition;
    switch (row.m_stTargetPos) {
    case TargetPosType::Single:
        keepNearest(targets, row.m_stTarget);
        break;
    case TargetPosType::Line:
        if (const BattleUnitObject* aim = stage.m_skill->m_startTarget) {
            const FixVector3 end = origin + caster.directionTo(aim->m_fixv3LogicPosition) * reach;
            keepOnLine(targets, origin, end, row.m_stTargetExplode);
        } else {
            targets.clear();
        }
        break;
    case TargetPosType::Fan:
        if (const BattleUnitObject* aim = caster.m_lockedAttackUnit) {
            keepInFan(targets, origin, aim->m_fixv3LogicPosition, row.m_stTargetExplode);
        } else {
            targets.clear();
        }
        break;
    default:
        break;
    }
}

} // namespace

std::vector<TargetObject> SkillTargetData::getTargets() const {
    // Unlike in AttackDistance(), an own reach of 0 falls back to the skill's.
    const Fix64 reach = hasOwnReach() && m_fixTargetDis != 0 ? m_fixTargetDis : m_skill->m_fixAttackDistance;
    std::vector<TargetObject> targets = GameData::g_troopManager.getTargetInSkillRange(caster(), *this, reach);
    keepInShape(targets, *this, reach);

    const SkillTargetBase& row = *m_skillTargetBase;
    keepTargetsIf(targets, [&](const BattleUnitObject& unit) {
        // The mask is compared with 0 here because checkEffectiveArmor() refuses a unit of armour
        // 0 even when the mask is empty. With mask 6, armour 2 passes and armour 3 fails, since
        // its lowest bit lies outside the mask.
        return (row.m_stEffectiveRace == RaceType::None || unit.m_unitBase->m_unitRace == row.m_stEffectiveRace) &&
               (row.m_stEffectiveArmor == 0 || checkEffectiveArmor(unit.m_unitBase->m_unitArmor));
    });
    return targets;
}

} // namespace kelvarra
