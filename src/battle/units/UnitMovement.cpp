/*
 * Moves units: along planned paths, back from a blow, and apart when they overlap. MoveToTarget
 * and MoveToPosition set a destination; FindPath plans a way to it, and FollowPath takes one step
 * in each later call until arriveAt ends the walk. An infinite m_moveTargetStartPosition means
 * that there is no destination. Position changes go through SetLogicPosition, which keeps auras
 * and the troop manager up to date. AdjustPosition leaves walking units alone and parts the
 * standing ones.
 */
#include "battle/GameData.h"
#include "battle/tables/UnitManager.h"
#include "battle/units/BattleUnitObject.h"
#include "battle/units/Reach.h"
#include "map/terrain/PathRequestManager.h"

namespace kelvarra {
namespace {

/// A walk is planned again once its goal has moved farther than this.
constexpr Fix64 kReplanDistance = 1;
/// The speed of a unit slowed below zero, and the one below which a knock-back ends.
constexpr Fix64 kCreepingSpeed{0.1F};
/// The armour class of units that neither push nor are pushed.
constexpr int kWeightlessArmor = 0x10;
/// The direction in which two units on the same point part.
constexpr FixVector3 kPartingDirection{1, 0, 1};

bool isWeightless(const BattleUnitObject& unit) {
    // Tests one bit, so other armour bits may be set as well: 0x13 is weightless, 0x03 is not.
    return (unit.m_unitBase->m_unitArmor & kWeightlessArmor) != 0;
}

/// `start` moved by `step` or, where that is blocked, by just the x or else just the z of `slide`.
std::optional<FixVector3> stepOrSlide(const FixVector3& start, const FixVector3& step, const FixVector3& slide) {
    // The order decides: the whole step first, then x, then z. If (0.3, 0, 0.4) is blocked, (0.3,
    // 0, 0) is tried next. `slide` is separate because pushApart slides by more than it steps.
    for (const FixVector3& offset : {step, FixVector3(slide.x, 0, 0), FixVector3(0, 0, slide.z)}) {
        if (PathRequestManager::CheckWalkable(start + offset)) {
            return start + offset;
        }
    }
    return std::nullopt;
}

FixVector3 alongGround(const FixVector3& direction, Fix64 distance) {
    return {direction.x * distance, 0, direction.z * distance};
}

} // namespace

void BattleUnitObject::SetLogicPosition(const FixVector3& pos, bool stop) {
    m_fixv3LogicPosition = pos;
    GameData::g_troopManager.noteFieldChanged();
    ResetHalo();
    // Walking interrupts a skill; knock-backs and pushes pass false and let it go on.
    if (stop) {
        stopSkill();
    }
}

// The order matters. Base 4 with a received +1 and factor 2 makes 10, and a buff's +2 then makes
// 12, which the factor does not touch. Buff percentages are summed and applied once, whereas auras
// compound.
Fix64 BattleUnitObject::getMoveSpeed() const {
    Fix64 speed = m_fixBaseMoveSpeed;
    if (const SkillEffectData* added = m_dicEffects.find(EffectId::MoveSpeed)) {
        speed += added->Value;
    }
    if (const SkillEffectData* factor = m_dicEffects.find(EffectId::MoveSpeedFactor)) {
        speed *= factor->Value;
    }
    speed += GetBuffEffectValue(EffectId::MoveSpeed);
    speed = changedByPercent(speed, GetBuffEffectValue(EffectId::MoveSpeedFactor));
    speed = changedByAuras(speed, EffectId::MoveSpeedFactor);
    // A speed of exactly 0 is kept, so a unit can be held still; just a negative one is raised to
    // creeping.
    return speed < 0 ? kCreepingSpeed : speed;
}

bool BattleUnitObject::isComputerHero() const {
    return m_type == CardType::Hero && player().m_bAiOpen;
}

bool BattleUnitObject::isDestinationNear(const FixVector3& position) const {
    // Measured from where the goal was when the path was planned, so many small moves of a target
    // add up and lead to a new plan.
    return !FixVector3::IsInfinity(m_moveTargetStartPosition) &&
           isWithin(position, m_moveTargetStartPosition, kReplanDistance);
}

void BattleUnitObject::MoveToTarget(BattleUnitObject& target) {
    if (m_moveTarget == &target && isDestinationNear(target.m_fixv3LogicPosition)) {
        FollowPath(GameData::g_fixMoveCompletedThreshold);
        return;
    }
    m_moveTarget = &target;
    m_moveTargetStartPosition = target.m_fixv3LogicPosition;
    // When the unit is already there or will not go, the target is forgotten, so the next call
    // plans afresh. A call that plans does not walk; the first step comes with the next one.
    if (FindPath(GameData::g_fixMoveCompletedThreshold) != FindPathResult::SUCCESS) {
        m_moveTarget = nullptr;
        m_moveTargetStartPosition = FixVector3::Infinity;
    }
}

bool BattleUnitObject::MoveToPosition(const FixVector3& position, Fix64 thresholdDistance) {
    // Forgets the target, so that a later MoveToTarget plans anew and does not follow this path.
    m_moveTarget = nullptr;
    if (isDestinationNear(position)) {
        return FollowPath(thresholdDistance);
    }
    m_moveTargetStartPosition = position;
    const FindPathResult result = FindPath(thresholdDistance);
    if (result != FindPathResult::SUCCESS) {
        m_moveTargetStartPosition = FixVector3::Infinity;
    }
    return result != FindPathResult::FAILURE;
}

bool BattleUnitObject::isDestinationDangerous() const {
    const TroopManager& troops = GameData::g_troopManager;
    const Troop* const enemy = troops.GetEnemyTroop(player());
    // Without an enemy troop no destination counts as dangerous.
    return enemy != nullptr && troops.CheckPositionInAttack(m_moveTargetStartPosition, m_unitBase->m_unitWidth, *enemy);
}

// Callers must set m_moveTargetStartPosition first. SUCCESS means that a search was made;
// OnPathFound deals with its outcome.
BattleUnitObject::FindPathResult BattleUnitObject::FindPath(Fix64 thresholdDistance) {
    if (isWithin(m_fixv3LogicPosition, m_moveTargetStartPosition, thresholdDistance)) {
        return FindPathResult::ARRIVED;
    }
    // A computer player's hero refuses a destination within the enemy's attack and stands still
    // instead.
    if (isComputerHero() && isDestinationDangerous()) {
        m_fixCurrentMoveSpeed = Fix64::Zero;
        return FindPathResult::FAILURE;
    }
    m_nPathIndex = 0;
    PathResult result = PathRequestManager::RequestPathSync({m_fixv3LogicPosition, m_moveTargetStartPosition});
    OnPathFound(std::move(result.path), result.success, thresholdDistance);
    return FindPathResult::SUCCESS;
}

void BattleUnitObject::OnPathFound(std::vector<FixVector3> waypoints, bool pathSuccessful, Fix64 thresholdDistance) {
    // After a failed search an old path stays, and is walked again from its start.
    if (pathSuccessful) {
        m_path.emplace(std::move(waypoints), m_moveTargetStartPosition, thresholdDistance);
    }
}

bool BattleUnitObject::FollowPath(Fix64 thresholdDistance) {
    if (!m_path) {
        // With no path yet, this call just plans. True then means that there is nothing to walk.
        return FindPath(thresholdDistance) != FindPathResult::SUCCESS;
    }
    // Reads the index at each call, so after the increment below it gives the next point.
    const auto lookPoint = [this] { return m_path->lookPoints.at(static_cast<std::size_t>(m_nPathIndex)); };
    m_fixCurrentMoveSpeed = getMoveSpeed();
    const Fix64 step = m_fixCurrentMoveSpeed * GameData::g_fixFrameLen;
    const Fix64 remaining = FixVector3::Distance(m_fixv3LogicPosition, lookPoint());
    if (m_nPathIndex == m_path->finishLineIndex) {
        if (arriveAt(lookPoint(), remaining, step, thresholdDistance)) {
            return true;
        }
    } else if (remaining < step) {
        ++m_nPathIndex;
    }
    m_v3CurrentFaceDirection = directionTo(lookPoint());
    SetLogicPosition(GetNextPosition(step, m_fixv3LogicPosition, m_v3CurrentFaceDirection, true), true);
    ResetHalo();
    ResetSkillCoolDown(BreakType::Move);
    return false;
}

/// Ends the walk if its last point is near enough. Without a threshold the unit lands exactly on the point, and keeps
/// its path and its speed.
bool BattleUnitObject::arriveAt(const FixVector3& point, Fix64 remaining, Fix64 step, Fix64 thresholdDistance) {
    if (thresholdDistance == 0 && step >= remaining) {
        SetLogicPosition(point, true);
        ResetSkillCoolDown(BreakType::Move);
        return true;
    }
    // Cannot hold for a threshold of 0, so such a unit walks on until the test above lets it land.
    if (remaining < thresholdDistance) {
        ClearPath();
        return true;
    }
    return false;
}

FixVector3 BattleUnitObject::GetNextPosition(Fix64 distance, const FixVector3& start, const FixVector3& direction,
                                             bool changeDirection) {
    const FixVector3 step = alongGround(direction, distance);
    // The two modes answer a blocked way differently: with `changeDirection` the unit slides or
    // stays at `start`, without it the result is infinite and the caller has to test for that.
    if (changeDirection) {
        return stepOrSlide(start, step, step).value_or(start);
    }
    return PathRequestManager::CheckWalkable(start + step) ? start + step : FixVector3::Infinity;
}

void BattleUnitObject::ClearPath() {
    // The player is told first, because the destination is wiped below.
    if (isComputerHero()) {
        player().OnMovePositionFinish(m_moveTargetStartPosition);
    }
    m_moveTarget = nullptr;
    m_path.reset();
    m_moveTargetStartPosition = FixVector3::Infinity;
    m_fixCurrentMoveSpeed = Fix64::Zero;
}

void BattleUnitObject::slideBack(Fix64 dt) {
    BeatBackData& knock = *m_beatBackData;
    const FixVector3 position =
        PathRequestManager::GetNewPosition(m_fixv3LogicPosition, knock.m_direction, knock.m_speed * dt);
    // Halves with each call, whatever `dt` is. A knock of speed 1 moves at 1, 0.5, 0.25 and 0.125,
    // then falls to 0.0625 and ends. The position is worked out beforehand, since the reset
    // destroys what `knock` refers to.
    knock.m_speed /= 2;
    if (knock.m_speed < kCreepingSpeed) {
        m_beatBackData.reset();
    }
    SetLogicPosition(position, false);
}

void BattleUnitObject::AdjustPosition() {
    if (m_fixCurrentMoveSpeed > 0 || m_bAdjusted || !isOnFoot() || isWeightless(*this)) {
        return;
    }
    // The farthest distance at which the widest unit could touch this one: a body of 0.5 and a
    // widest radius of 2 give 2.5. The cheap square test can thus skip distant units without
    // missing a contact.
    const Fix64 farthestContact = m_unitBase->m_unitBodyWidth + UnitManager::Instance().widestRadius();
    BoundingSquare area(m_fixv3LogicPosition, farthestContact);
    for (BattleUnitObject* other : GameData::g_troopManager.getMovableUnitList()) {
        if (!area.contains(other->m_fixv3LogicPosition) || !mayPush(*other)) {
            continue;
        }
        const Fix64 contact = other->m_unitBase->m_unitBodyWidth + m_unitBase->m_unitBodyWidth;
        const Fix64 distance = FixVector3::Distance(other->m_fixv3LogicPosition, m_fixv3LogicPosition);
        if (distance < contact) {
            pushApart(*other, contact - distance);
            // pushApart may have moved this unit, so the square has to follow it.
            area = {m_fixv3LogicPosition, farthestContact};
        }
    }
}

bool BattleUnitObject::mayPush(const BattleUnitObject& other) const {
    // A hero does not push units of its own player. The reverse is not ruled out: such a unit may
    // push the hero.
    const bool isOwnSoldierOfHero = m_type == CardType::Hero && other.m_player == m_player;
    return &other != this && !other.m_bKilled && !isWeightless(other) && !other.m_bAdjusted && !other.m_path &&
           !isOwnSoldierOfHero;
}

/// Each gives way by half. This unit gives way only once in a frame, and not into a wall: then `other` yields it all.
void BattleUnitObject::pushApart(BattleUnitObject& other, Fix64 overlap) {
    const FixVector3 direction = directionTo(other.m_fixv3LogicPosition);
    const FixVector3 whole = alongGround(direction == FixVector3::Zero ? kPartingDirection : direction, overlap);
    FixVector3 push = whole / 2;
    if (push != FixVector3::Zero) {
        // With an overlap of 0.4 each moves 0.2. If this unit has already moved or has a wall
        // behind it, `other` moves the whole 0.4.
        if (!m_bAdjusted && PathRequestManager::CheckWalkable(m_fixv3LogicPosition - push)) {
            SetLogicPosition(m_fixv3LogicPosition - push, false);
            m_bAdjusted = true;
        } else {
            push = push * 2;
        }
        // If even sliding is blocked, `other` stays where it is, but it is still marked below and
        // not pushed again in this frame.
        if (const std::optional<FixVector3> position = stepOrSlide(other.m_fixv3LogicPosition, push, whole)) {
            other.SetLogicPosition(*position, false);
        }
    }
    other.m_bAdjusted = true;
}

} // namespace kelvarra
