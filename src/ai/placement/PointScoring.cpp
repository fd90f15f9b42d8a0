/*
 * Rates proposed points by how many units the placed unit would reach from each, and keeps the
 * ties for the best. The mode is looked up in a table that gives the side, the kinds of unit to
 * count and whether many or few are wanted.
 */
#include "ai/placement/PointScoring.h"

#include "battle/GameData.h"
#include "battle/units/Reach.h"

#include <algorithm>

namespace kelvarra {
namespace {

enum class Counted { Everything, Buildings, Walkers };

struct Scoring {
    AITargetPositionType mode;
    TargetType side;
    Counted counted;
    bool wantsMost;
};

// None and Random have no entry: Random is handled before the lookup, and None then ends without a
// point.
constexpr std::array kScorings{
    Scoring{AITargetPositionType::Max_Enemy, TargetType::Enemy, Counted::Everything, true},
    Scoring{AITargetPositionType::Max_Friend, TargetType::Friend, Counted::Everything, true},
    Scoring{AITargetPositionType::Max_Enemy_Building, TargetType::Enemy, Counted::Buildings, true},
    Scoring{AITargetPositionType::Max_Friend_Building, TargetType::Friend, Counted::Buildings, true},
    Scoring{AITargetPositionType::Max_Enemy_Unit, TargetType::Enemy, Counted::Walkers, true},
    Scoring{AITargetPositionType::Max_Friend_Unit, TargetType::Friend, Counted::Walkers, true},
    Scoring{AITargetPositionType::Min_Enemy, TargetType::Enemy, Counted::Everything, false},
    Scoring{AITargetPositionType::Min_Friend, TargetType::Friend, Counted::Everything, false},
};

bool isCounted(CardType kind, Counted counted) {
    switch (kind) {
    case CardType::Soldier:
    case CardType::Hero:
        return counted != Counted::Buildings;
    case CardType::Building:
        return counted != Counted::Walkers;
    // An arsenal tower counts only under Everything, so the building modes pass over it.
    case CardType::ArsenalTower:
        return counted == Counted::Everything;
    default:
        return false;
    }
}

// Adds to the amounts already in the nodes, so they must come in at zero.
void score(std::vector<AITargetPositionNode>& nodes, const Scoring& scoring, const PlacementRequest& request) {
    for (const BattleUnitObject* unit : request.unitsOn(scoring.side)) {
        if (!isCounted(unit->m_type, scoring.counted)) {
            continue;
        }
        // The target's width extends the reach: with attack distance 5 and width 1, a unit 5.5
        // away counts.
        const Fix64 reach = request.unit.m_unitAtkDistance + unit->m_unitBase->m_unitWidth;
        for (AITargetPositionNode& node : nodes) {
            node.amount += isWithin(node.point, unit->m_fixv3LogicPosition, reach) ? 1 : 0;
        }
    }
}

} // namespace

std::vector<AITargetPositionNode> bestPoints(std::vector<AITargetPositionNode> nodes, AITargetPositionType mode,
                                             const PlacementRequest& request) {
    // Empty input must leave here, since minmax below needs at least one element.
    if (nodes.empty() || mode == AITargetPositionType::Random) {
        return nodes;
    }
    const auto* const scoring = std::ranges::find(kScorings, mode, &Scoring::mode);
    if (scoring == kScorings.end()) {
        return {};
    }
    score(nodes, *scoring, request);
    // Both results are copies, so erasing nodes later does not affect them. Amounts 0, 2 and 2
    // keep the last two when the most is wanted and the first when the fewest is. If all are 0,
    // wanting the most keeps none.
    const auto [fewest, most] = std::ranges::minmax(nodes, {}, &AITargetPositionNode::amount);
    // A card that wants to reach the most units is not wasted on a point that reaches none.
    const int best = scoring->wantsMost ? std::max(most.amount, 1) : fewest.amount;
    std::erase_if(nodes, [best](const AITargetPositionNode& node) { return node.amount != best; });
    return nodes;
}

} // namespace kelvarra
