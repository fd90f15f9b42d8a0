/*
 * Turns table rows into timed conditions and tells which of them end the battle; a map copies its
 * rows when it is built, so a later table load does not change them.
 */
#include "map/victory/MapVictoryCondition.h"

#include "battle/tables/TableItem.h"
#include "map/victory/VictoryManager.h"

namespace kelvarra {
namespace {

constexpr int kTimeLimitType = 1;
constexpr int kHoldOutType = 2;

} // namespace

MapVictoryCondition::Condition::Condition(const TableItem& item) {
    const TableItem row = item.list();
    id = row[0].integer();
    type = row[1].integer();
    time = row[2].integer();
    desc = row[3].text();
}

std::optional<int> MapVictoryCondition::Condition::outcomeAt(Fix64 now) const {
    if (now >= time && type == kHoldOutType) {
        return 1;
    }
    // Only the time limit demands a positive time: with time 0 it never loses, while a hold-out
    // row wins from time 0.
    if (now >= time && type == kTimeLimitType && time > 0) {
        return 0;
    }
    return std::nullopt;
}

MapVictoryCondition::MapVictoryCondition(int conditions) : list(VictoryManager::Instance().GetConditions(conditions)) {}

} // namespace kelvarra
