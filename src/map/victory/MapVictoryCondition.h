#pragma once

#include "math/Fix64.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvarra {

class TableItem;

/// The times at which one map ends its battle.
struct MapVictoryCondition {
    /// A row of the victory table.
    struct Condition {
        /// Also a bit pattern: the row belongs to each map whose mask has all of these bits.
        int id;
        /// 1 loses the battle at `time`, 2 wins it; others do nothing.
        int type;
        Fix64 time;
        std::string desc;

        explicit Condition(const TableItem& item);

        /// The win value with which the battle ends at logic time `now`, if this row ends it.
        std::optional<int> outcomeAt(Fix64 now) const;
    };

    std::vector<Condition> list;

    /// Takes the rows of the victory table that the mask `conditions` selects.
    explicit MapVictoryCondition(int conditions);
};

} // namespace kelvarra
