/*
 * Finds a landing point for a card by narrowing down units and then points. Units of the wanted
 * side are filtered by armour and reach, then by state, then by preferred ids; each one left
 * proposes a ring of points, and bestPoints scores those in reach. An empty result at any stage
 * means that the rule finds no point, and the caller goes on to the next rule.
 */
#include "ai/placement/AITargetBase.h"

#include "ai/placement/PointScoring.h"
#include "battle/tables/TableItem.h"
#include "battle/units/BattleUnitObject.h"
#include "math/SRandom.h"

#include <algorithm>
#include <functional>

namespace kelvarra {
namespace {

/// The ring for a unit that has no reach of its own.
constexpr Fix64 kDefaultRingRadius = 6;
/// No unit whose card costs more than this counts as the cheapest.
constexpr Fix64 kMaxCheapEnergy = 5;

/// The units whose value is the best of all, and no worse than `worst`.
template <typename Better, typename Value>
UnitList bestUnits(UnitList units, Better better, Fix64 worst, Value value) {
    // Starting from `worst` makes it a limit, because a unit that does not reach it never equals
    // `best`. For Energy_Min, costs 7, 3 and 3 keep both units of 3, while 7 and 6 leave the best
    // at 5 and keep nobody.
    Fix64 best = worst;
    for (const BattleUnitObject* unit : units) {
        best = std::min(best, std::invoke(value, *unit), better);
    }
    std::erase_if(units, [&](const BattleUnitObject* unit) { return std::invoke(value, *unit) != best; });
    return units;
}

// Has to run before cardEnergyOf, which dereferences the card without a check.
UnitList onlyWithCard(UnitList units) {
    std::erase_if(units, [](const BattleUnitObject* unit) { return !unit->m_unitBase->m_cardBase; });
    return units;
}

Fix64 cardEnergyOf(const BattleUnitObject& unit) {
    return unit.m_unitBase->m_cardBase->m_nCardEnergy;
}

} // namespace

AITargetBase::AITargetBase(const TableItem& item) {
    const TableItem row = item.list();
    m_nSort = row[0].integer();
    m_nTarget = row[1].as<TargetType>();
    m_nTargetArmor = row[2].integer();
    m_nTargetState = row[3].as<AITargetState>();
    // An empty item leaves no groups, which preferred() reads as any unit.
    if (!row[4].isEmpty()) {
        for (const TableItem& group : row[4].elements()) {
            std::ranges::transform(group.elements(), std::back_inserter(m_nTargetUnit.emplace_back()),
                                   &TableItem::integer);
        }
    }
    m_targetDistance = row[5].as<AITargetDistance>();
    m_nPosition = row[6].as<AITargetPositionType>();
}

bool AITargetBase::checkTargetArmor(int armor) const {
    // Every class of the unit must be allowed, unlike passesMask, where one common bit is enough.
    // With 3 allowed, armour 1 or 3 passes, but 5 fails because of its bit 4. Armour 0 is refused
    // even when all classes are allowed.
    return armor != 0 && (m_nTargetArmor == 0 || (armor & ~m_nTargetArmor) == 0);
}

std::optional<AITargetPositionNode> AITargetBase::findPoint(const PlacementRequest& request) const {
    const std::vector<AITargetPositionNode> nodes = bestPoints(proposePoints(request), m_nPosition, request);
    if (nodes.empty()) {
        return std::nullopt;
    }
    // Random draws a number even for a single point, whereas the other modes draw only to break a
    // tie.
    if (nodes.size() == 1 && m_nPosition != AITargetPositionType::Random) {
        return nodes.front();
    }
    return nodes.at(SRandom::Range(0, static_cast<int>(nodes.size())));
}

UnitList AITargetBase::candidates(const PlacementRequest& request) const {
    UnitList units = request.unitsOn(m_nTarget);
    std::erase_if(units, [&](const BattleUnitObject* unit) {
        return !checkTargetArmor(unit->m_unitBase->m_unitArmor) || !request.isInReach(unit->m_fixv3LogicPosition);
    });
    return units;
}

UnitList AITargetBase::inWantedState(UnitList units) const {
    switch (m_nTargetState) {
    case AITargetState::None:
        return units;
    case AITargetState::HP_Decrease_Max:
        // The limit is the smallest positive value, so units whose m_fixAiDecHp is 0 are not
        // chosen even if all are at 0.
        return bestUnits(std::move(units), std::greater(), Fix64::FromRaw(1), &BattleUnitObject::m_fixAiDecHp);
    case AITargetState::HP_Min:
        return bestUnits(std::move(units), std::less(), Fix64::MaxValue, &BattleUnitObject::m_fixHp);
    case AITargetState::HP_Max:
        return bestUnits(std::move(units), std::greater(), 0, &BattleUnitObject::m_fixHp);
    case AITargetState::Energy_Min:
        return bestUnits(onlyWithCard(std::move(units)), std::less(), kMaxCheapEnergy, cardEnergyOf);
    case AITargetState::Energy_Max:
        return bestUnits(onlyWithCard(std::move(units)), std::greater(), 0, cardEnergyOf);
    }
    return {};
}

UnitList AITargetBase::preferred(const UnitList& units) const {
    if (m_nTargetUnit.empty()) {
        return units;
    }
    UnitList found;
    // Ids are looked for only among units that passed the state test. With groups {5, 7} and {9}
    // and units 9 and 7, the first group finds 7 and the search ends. If no group matches, the
    // result is empty and does not fall back to all units.
    for (auto group = m_nTargetUnit.begin(); group != m_nTargetUnit.end() && found.empty(); ++group) {
        for (const int id : *group) {
            std::ranges::copy_if(units, std::back_inserter(found),
                                 [id](const BattleUnitObject* unit) { return unit->m_unitBase->m_id == id; });
        }
    }
    return found;
}

Fix64 AITargetBase::ringRadius(const UnitBase& placed, const UnitBase& target) const {
    switch (m_targetDistance) {
    case AITargetDistance::Body_Width:
        return placed.m_unitBodyWidth + target.m_unitBodyWidth;
    case AITargetDistance::Attack_Distance:
        return placed.m_unitAtkDistance == 0 ? kDefaultRingRadius : placed.m_unitAtkDistance;
    // Center and unnamed values come here, so Center also means a ring, at the target's width.
    default:
        return target.m_unitWidth;
    }
}

std::vector<AITargetPositionNode> AITargetBase::proposePoints(const PlacementRequest& request) const {
    std::vector<AITargetPositionNode> nodes;
    for (const BattleUnitObject* target : preferred(inWantedState(candidates(request)))) {
        const FixVector3& center = target->m_fixv3LogicPosition;
        for (const FixVector3& point : ringAround(center, ringRadius(request.unit, *target->m_unitBase))) {
            // A target in reach can have ring points that are not, so each point is tested again.
            if (request.isInReach(point)) {
                nodes.push_back({center, point});
            }
        }
    }
    return nodes;
}

} // namespace kelvarra
