/*
 * Keeps the program's victory rows and finds them by id or by mask. Init reads the file and leaves
 * the parsing to load, which rebuilds the rows in table order. Until one of them has run, lookups
 * find nothing.
 */
#include "map/victory/VictoryManager.h"

#include "battle/tables/TableItem.h"

#include <algorithm>

namespace kelvarra {

VictoryManager& VictoryManager::Instance() {
    static VictoryManager instance;
    return instance;
}

bool VictoryManager::Init() {
    m_listVictory.clear(); // Even a missing file leaves no old rows behind.
    load(TableItem::load("Json/basic_maps_victory.json"));
    return true;
}

void VictoryManager::load(const TableItem& table) {
    m_listVictory.clear();
    for (const TableItem& row : table.elements()) {
        m_listVictory.emplace_back(row);
    }
    // Reached only when every row was read; an exception in the loop leaves the flag unchanged.
    m_bInited = true;
}

const VictoryManager::Condition* VictoryManager::GetCondition(int id) const {
    const auto found = std::ranges::find(m_listVictory, id, &Condition::id);
    return found == m_listVictory.end() ? nullptr : &*found;
}

std::vector<VictoryManager::Condition> VictoryManager::GetConditions(int mask) const {
    std::vector<Condition> selected;
    // Mask 5 selects the ids 1, 4 and 5, but not 6, whose bit 2 is missing from it. A row with id
    // 0 fits every mask.
    std::ranges::copy_if(m_listVictory, std::back_inserter(selected),
                         [mask](const Condition& row) { return (row.id & mask) == row.id; });
    return selected;
}

} // namespace kelvarra
