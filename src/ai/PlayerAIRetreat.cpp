/*
 * Decides whether the hero should leave its place, and keeps it walking until it arrives. A walk
 * under way comes first; otherwise retreat tries in turn the poison, enemies close by, a
 * long-lived unit to hunt and the hurt taken lately. The searches for a point answer Infinity when
 * they have none, and moveTo turns a point into a walk by setting `m_fixAvoidPosition`,
 * `m_fixAvoidThreshold` and `m_bAvoided`, which later frames follow. Some searches draw random
 * numbers, so their order must be the same on every client.
 */
#include "ai/PlayerAI.h"
#include "ai/Survey.h"
#include "battle/GameData.h"
#include "battle/units/UnitHero.h"
#include "map/terrain/PathRequestManager.h"
#include "math/SRandom.h"
#include "net/NetPacket.pb.h"

#include <algorithm>
#include <optional>

namespace kelvarra {
namespace {

// The values of `UnitBase::m_bAIAvoid`.
constexpr int kAvoidItsReach = 1;
constexpr int kHurtWindow2 = 2;
constexpr int kHurtWindow3 = 3;

/// Hunted before any other long-lived unit, and at arm's length.
constexpr int kMostWantedUnitId = 644;

/// The way out of the poison is probed in strides of this length, and ends this near to the centre.
constexpr Fix64 kPoisonStride = 3;
// Nine strides of 3 reach at most 27 from the hero.
constexpr int kMaxPoisonStrides = 9;
/// This near to an enemy's arsenal tower the hero stays and fights.
constexpr Fix64 kTowerSiegeDistance = 3;
/// The farthest that the hero flees along each axis from a crowd.
constexpr int kMaxFlightDistance = 5;

UnitList livingEnemiesOf(const Troop& troop) {
    return livingUnits(GameData::g_troopManager.getEnemyPlayer(troop, true));
}

/// How far `unit` threatens `hero` at this moment, if it does at all.
std::optional<Fix64> threatReach(const BattleUnitObject& unit, const UnitHero& hero) {
    if (unit.m_unitBase->m_bAIAvoid != kAvoidItsReach) {
        return std::nullopt;
    }
    // A building threatens only the hero it has locked on to, and magic threatens at any time.
    // Other units count only while they have a current skill with targets, and then with the reach
    // of its main target.
    switch (unit.m_unitBase->m_unitType) {
    case CardType::Building:
        return unit.m_lockedAttackUnit == &hero ? std::optional(unit.m_fixAttackDistance) : std::nullopt;
    case CardType::Magic:
        return unit.m_fixAttackDistance;
    default:
        if (unit.m_currentSkill == nullptr || unit.m_currentSkill->m_skillTargets.empty()) {
            return std::nullopt;
        }
        return unit.m_currentSkill->getMainTarget().AttackDistance();
    }
}

// Between points equally far from the hero the earlier one in `ring` wins, as the comparison is
// strict. Infinity comes back when each point is blocked or under attack.
FixVector3 nearestSafePoint(const std::array<FixVector3, 8>& ring, const UnitHero& hero, const Troop& attackers) {
    FixVector3 nearest = FixVector3::Infinity;
    Fix64 least = Fix64::MaxValue;
    for (const FixVector3& point : ring) {
        const Fix64 distance = FixVector3::Distance(hero.m_fixv3LogicPosition, point);
        if (distance < least && PathRequestManager::CheckWalkable(point) &&
            !GameData::g_troopManager.CheckPositionInAttack(point, hero.m_unitBase->m_unitWidth, attackers)) {
            nearest = point;
            least = distance;
        }
    }
    return nearest;
}

struct Quadrant {
    int signX;
    int signZ;
    int enemies = 0;
};

// Both parts of one pair must hold. With a Limit of 50 and a Hurt of 200, a hero with 300 of 500
// health stands at 60 percent and reacts to 250 hurt; at 40 percent that pair no longer applies,
// however great the hurt.
bool exceedsAny(const std::vector<AIHeroHurt>& thresholds, const UnitHero& hero, Fix64 hurt) {
    const Fix64 percent = hero.m_fixHp / hero.m_fixOrignalHp * 100;
    return std::ranges::any_of(thresholds,
                               [=](const AIHeroHurt& pair) { return percent >= pair.Limit && hurt >= pair.Hurt; });
}

} // namespace

/// Returns whether that takes up the hero's frame.
bool PlayerAI::keepOutOfDanger() {
    // A live errand outranks danger, so a hero waiting at a treasure is not led away. Clearing the
    // flag drops the old walk for good instead of resuming it later.
    if (!hero().CanMove() || hasLiveLock()) {
        m_bAvoided = false;
        return false;
    }
    if (m_bAvoided) {
        m_bAvoided = !hero().MoveToPosition(m_fixAvoidPosition, m_fixAvoidThreshold);
        return true;
    }
    return retreat();
}

bool PlayerAI::retreat() {
    if (escapePoison()) {
        return true;
    }
    if (const Reaction reaction = reactToEnemies(); reaction != Reaction::None) {
        // HoldsGround ends the search without using up the frame: hunting and the hurt checks are
        // skipped, and the hero goes on to its orders or to fighting.
        return reaction == Reaction::Moved;
    }
    // The short circuits also decide which random draws take place, since
    // GetAvoidPointFromMultiAttacker draws only after its hurt check has passed. Reordering these
    // terms changes the sequence of draws.
    return huntLongLivedUnit() || (CheckHeroHurtInFrames2() && moveTo(GetAvoidPointFromMultiAttacker(kHurtWindow2))) ||
           (CheckHeroHurtInFrames3() && moveTo(GetAvoidPointFromMultiAttacker(kHurtWindow3)));
}

/// Sets the hero on a way that the next frames keep to. False without a point, and when the hero does not take it.
bool PlayerAI::moveTo(const FixVector3& point, Fix64 threshold) {
    if (FixVector3::IsInfinity(point) || !hero().MoveToPosition(point, threshold)) {
        return false;
    }
    m_fixAvoidPosition = point;
    m_fixAvoidThreshold = threshold;
    m_bAvoided = true;
    return true;
}

bool PlayerAI::escapePoison() {
    const FixVector3& position = hero().m_fixv3LogicPosition;
    // Within one stride of the centre the hero stays, however small the ring gets. With a ring of
    // 1 it does not move at a distance of 2.5, but does at 3.5.
    if (!GameData::g_bPosisionEnabled ||
        FixVector3::Magnitude(position) <= Fix64::Max(GameData::g_fixPoisonRing, kPoisonStride)) {
        return false;
    }
    // The test above leaves only positions more than 3 from the origin, so the vector normalized
    // here has a length. From x = 10 the probes are at 7, 4 and 1, and the last one ends the loop
    // for being less than a stride from the centre.
    const FixVector3 stride = (FixVector3::Zero - position).GetNormalized() * kPoisonStride;
    for (int i = 1; i <= kMaxPoisonStrides; ++i) {
        const FixVector3 point(position.x + stride.x * i, 0, position.z + stride.z * i);
        if (PathRequestManager::CheckWalkable(point) && moveTo(point)) {
            return true;
        }
        if (FixVector3::Magnitude(point) < kPoisonStride) {
            break;
        }
    }
    return false;
}

/// Goes for a tower that the enemy has manned, or steps out of a threat's reach: whichever is first in the lists.
PlayerAI::Reaction PlayerAI::reactToEnemies() {
    for (const BattleUnitObject* unit : livingEnemiesOf(troop())) {
        if (m_bAIAttackArsenalTower && unit->m_unitBase->m_unitType == CardType::ArsenalTower &&
            !unit->troop().m_bTreasure) {
            // Returns at once, so threats later in the list are not looked at while the hero
            // besieges a tower.
            if (distanceTo(*unit) <= kTowerSiegeDistance) {
                return Reaction::HoldsGround;
            }
            if (moveTo(unit->m_fixv3LogicPosition)) {
                return Reaction::Moved;
            }
        }
        const std::optional<Fix64> reach = threatReach(*unit, hero());
        // The hero's width counts against the gap: at distance 4.8 with width 1, a reach of 4
        // already touches it, as 3.8 is not above 4.
        if (reach && distanceTo(*unit) - hero().m_unitBase->m_unitWidth <= *reach &&
            moveTo(GetAvoidPoint(*unit, *reach))) {
            return Reaction::Moved;
        }
    }
    return Reaction::None;
}

bool PlayerAI::huntLongLivedUnit() {
    if (GameData::g_GameType == Packet::ROOM_DOUBLE || GameData::g_fixGameLogicTime <= m_fixCheckUnitLongestTime) {
        return false;
    }
    // Counted from the last due time, not from now, so missed hunts are made up in successive
    // calls. With an interval of 2, due at 10 and called at 15, the time moves to 12, 14 and 16
    // before the hunt pauses again.
    m_fixCheckUnitLongestTime += m_fixAiTime;
    Fix64 threshold;
    // A statement of its own, because the call sets `threshold`; inside moveTo's argument list the
    // order of evaluation would not be fixed.
    const FixVector3 position = GetUnitPositionLongestTime(threshold);
    return moveTo(position, threshold);
}

FixVector3 PlayerAI::GetAvoidPoint(const BattleUnitObject& attacker, Fix64 attackDistance) const {
    constexpr int kRings = 2;
    FixVector3 point = FixVector3::Infinity;
    for (int ring = 0; ring < kRings && FixVector3::IsInfinity(point); ++ring) {
        // A reach of 4, a width of 1 and a draw of 0.5 give a radius of 5.5. Each ring costs one
        // draw, and the second ring is tried only when the first has no point.
        const Fix64 radius = attackDistance + hero().m_unitBase->m_unitWidth + SRandom::Range(Fix64::Zero, Fix64::One);
        point = nearestSafePoint(ringAround(attacker.m_fixv3LogicPosition, radius), hero(), attacker.troop());
        attackDistance = diagonalOf(radius);
    }
    return point;
}

FixVector3 PlayerAI::GetAvoidPointFromMultiAttacker(int avoid) const {
    const FixVector3& position = hero().m_fixv3LogicPosition;
    std::array<Quadrant, 4> quadrants{{{+1, +1}, {-1, +1}, {-1, -1}, {+1, -1}}};
    for (const BattleUnitObject* unit : livingEnemiesOf(troop())) {
        // Units of value 2 count for both windows, those of value 3 only when `avoid` is 3.
        if (unit->m_unitBase->m_bAIAvoid == kHurtWindow2 || unit->m_unitBase->m_bAIAvoid == avoid) {
            const bool right = unit->m_fixv3LogicPosition.x > position.x;
            const bool above = unit->m_fixv3LogicPosition.z > position.z;
            // The index follows the order of `quadrants`: right above, left above, left below,
            // right below. An enemy level with the hero on an axis counts as left or below.
            ++quadrants[above ? (right ? 0 : 1) : (right ? 3 : 2)].enemies;
        }
    }
    // A tie goes to the earliest quadrant, so with no enemy counted the hero flees towards greater
    // x and z.
    const Quadrant& emptiest = *std::ranges::min_element(quadrants, {}, &Quadrant::enemies);
    const Fix64 stepX = SRandom::Range(Fix64::Zero, Fix64::One) * emptiest.signX;
    const Fix64 stepZ = SRandom::Range(Fix64::Zero, Fix64::One) * emptiest.signZ;
    // Tries the farthest point first and comes nearer along the same line, without new draws.
    // Steps of -0.4 and 0.8 give offsets of (-2, 4), then (-1.6, 3.2), and so on.
    for (int steps = kMaxFlightDistance; steps > 0; --steps) {
        const FixVector3 point = position + FixVector3(stepX, 0, stepZ) * steps;
        if (PathRequestManager::CheckWalkable(point)) {
            return point;
        }
    }
    return FixVector3::Infinity;
}

FixVector3 PlayerAI::GetUnitPositionLongestTime(Fix64& thresold) const {
    thresold = hero().m_fixAttackDistance;
    const BattleUnitObject* target = nullptr;
    for (const BattleUnitObject* unit : livingEnemiesOf(troop())) {
        const UnitBase& base = *unit->m_unitBase;
        if (base.m_id == kMostWantedUnitId) {
            target = unit;
            thresold = base.m_unitBodyWidth + hero().m_unitBase->m_unitBodyWidth;
            break;
        }
        // Only listed ids qualify, and the longest duration wins; the earlier unit keeps a tie.
        if (std::ranges::count(GameData::g_listAILongestLimit, base.m_id) > 0 &&
            (target == nullptr || unit->m_fixActuallyDuration > target->m_fixActuallyDuration)) {
            target = unit;
        }
    }
    // A target already within the threshold also gives Infinity, so moveTo fails and retreat goes
    // on to the hurt checks.
    return target != nullptr && distanceTo(*target) > thresold ? target->m_fixv3LogicPosition : FixVector3::Infinity;
}

bool PlayerAI::CheckHeroHurtInFrames2() const {
    return exceedsAny(GameData::g_listAIHeroHurt2, hero(), hero().CumulativeHurtInLimit2());
}

bool PlayerAI::CheckHeroHurtInFrames3() const {
    return exceedsAny(GameData::g_listAIHeroHurt3, hero(), hero().CumulativeHurtInLimit3());
}

} // namespace kelvarra
