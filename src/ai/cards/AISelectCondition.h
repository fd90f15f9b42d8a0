#pragma once

#include "math/Fix64.h"

#include <string>
#include <tuple>

namespace kelvarra {

class BattleUnitObject;
class Player;
class TableItem;
class TroopManager;

// The table holds these as plain numbers, so a value may lie outside the named ones.

enum class AISelectSide {
    Friend = 1,
    Enemy = 2,
    /// The enemy's measure less the own side's.
    All = 3,
};
enum class AISelectRange { None = 0, Unit = 1, InVision = 2, InPlaceCardSize = 3, InCards = 4, InDecks = 5 };
enum class AISelectSign { None = 0, Equal = 1, GreaterEqual = 2, LessEqual = 3 };
enum class AIEffectSign { NotExists = 0, Exists = 1 };

/// A measure of one side's units or cards. A wounded unit counts for less than a whole one.
struct AISelectRangeResult {
    /// How many there are.
    Fix64 Number;
    /// What their cards cost.
    Fix64 Point;

    std::string ToString() const;
};

/// A threshold on such a measure.
struct AISelectCondition {
    AISelectSide Side;
    AISelectRange aISelectRange;
    /// Two masks and an id that choose what is counted; 0 takes anything.
    int Catalog;
    int Sort;
    int OwnId;
    AIEffectSign EffectSign = AIEffectSign::NotExists;
    /// When positive, units count only with or only without this effect.
    int EffectId = 0;
    AISelectSign NumberSign;
    Fix64 Number;
    AISelectSign PointSign;
    Fix64 Point;

    explicit AISelectCondition(const TableItem& item);

    /// Conditions with equal keys measure the same thing.
    auto Key() const { return std::tuple(aISelectRange, Catalog, Sort, OwnId, EffectSign, EffectId); }

    /// Measures `side`, as `player` sees it.
    AISelectRangeResult getSelectRangeResult(const TroopManager& troopManager, const Player& player,
                                             AISelectSide side) const;
    /// `Point` is tested only when `NumberSign` is none of the named signs.
    bool Check(const AISelectRangeResult& result) const;
    /// A unit's weight: 1, 3/4, 1/2 or 1/4, by the quarter that its health is in.
    static Fix64 GetRateByHp(const BattleUnitObject& unit);

    std::string ToString() const;
};

} // namespace kelvarra
