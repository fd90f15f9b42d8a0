#pragma once

#include "ai/cards/AISelectCondition.h"

#include <string>
#include <vector>

namespace kelvarra {

/// A row of the card-choice table: when all the conditions hold, play a hand card that passes the filters.
struct AISelectCard {
    int Id;
    /// The type of computer player that has this rule.
    int AI;
    std::vector<AISelectCondition> aISelectConditions;
    /// Two masks and an id; 0 takes any card.
    int CardCatalog;
    int CardSort;
    int CardId;

    explicit AISelectCard(const TableItem& item);

    bool Check(const Player& player) const;

    /// All rules share their measures. Clear them before each decision: they hold for one player and one moment.
    static void ClearCache();
    static AISelectRangeResult GetSelectRangeResult(const AISelectCondition& condition, const Player& player,
                                                    AISelectSide side);

    std::string ToString() const;
};

} // namespace kelvarra
