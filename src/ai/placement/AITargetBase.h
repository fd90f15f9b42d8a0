#pragma once

#include "ai/placement/PlacementRequest.h"

#include <optional>
#include <vector>

namespace kelvarra {

class TableItem;

// The table holds these as plain numbers, so a value may lie outside the named ones.

/// Which of the units in reach are worth aiming at.
enum class AITargetState { None = 0, HP_Decrease_Max = 1, HP_Min = 2, HP_Max = 3, Energy_Min = 4, Energy_Max = 5 };

/// How far from such a unit the card lands.
enum class AITargetDistance { Center = 0, Body_Width = 1, Attack_Distance = 2 };

/// What the card's unit should have the most, or the fewest, of within its reach.
enum class AITargetPositionType {
    None = 0,
    Random = 1,
    Max_Enemy = 2,
    Max_Friend = 3,
    Max_Enemy_Building = 4,
    Max_Friend_Building = 5,
    Max_Enemy_Unit = 6,
    Max_Friend_Unit = 7,
    Min_Enemy = 8,
    Min_Friend = 9,
};

/// A point where a card could land.
struct AITargetPositionNode {
    /// The position of the unit that it was proposed for.
    FixVector3 center;
    FixVector3 point;
    /// How many counted units the card's unit would reach from there.
    int amount = 0;
};

/// One way to find a point for a card: choose units, propose a ring of points around each, and keep the best.
struct AITargetBase {
    int m_nSort;
    TargetType m_nTarget;
    /// The armour classes that a unit may have; 0 allows all.
    int m_nTargetArmor;
    AITargetState m_nTargetState;
    /// Groups of unit ids, of which the first that is present is aimed at. Without groups any unit will do.
    std::vector<std::vector<int>> m_nTargetUnit;
    AITargetDistance m_targetDistance;
    AITargetPositionType m_nPosition;

    explicit AITargetBase(const TableItem& item);

    bool checkTargetArmor(int armor) const;
    /// Draws one random number if it has to choose among points, and none if it finds no point.
    std::optional<AITargetPositionNode> findPoint(const PlacementRequest& request) const;

private:
    UnitList candidates(const PlacementRequest& request) const;
    UnitList inWantedState(UnitList units) const;
    UnitList preferred(const UnitList& units) const;
    Fix64 ringRadius(const UnitBase& placed, const UnitBase& target) const;
    std::vector<AITargetPositionNode> proposePoints(const PlacementRequest& request) const;
};

} // namespace kelvarra
