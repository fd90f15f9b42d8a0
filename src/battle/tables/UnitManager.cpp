/*
 * Fills the shared catalogue row by row and tracks the largest radius on the way.
 */
#include "battle/tables/UnitManager.h"

#include "battle/tables/TableItem.h"

#include <algorithm>

namespace kelvarra {

UnitManager& UnitManager::Instance() {
    static UnitManager instance;
    return instance;
}

bool UnitManager::Init() {
    *this = {};
    load(TableItem::load("Json/basic_cards_unit.json"));
    return true;
}

void UnitManager::load(const TableItem& table) {
    *this = {};
    for (const TableItem& row : table.elements()) {
        const auto unit = std::make_shared<const UnitBase>(row);
        // A repeated id replaces the earlier row, whose radii still count towards the widest.
        m_listUnit[unit->m_id] = unit;
        m_widestRadius = std::max({m_widestRadius, unit->m_unitWidth, unit->m_unitBodyWidth});
    }
    // Reached only once every row has been read, so a failed load leaves this false.
    m_bInited = true;
}

// Null for an unknown id; the catalogue keeps ownership.
const UnitBase* UnitManager::getUnitBaseById(int id) const {
    const auto entry = m_listUnit.find(id);
    return entry != m_listUnit.end() ? entry->second.get() : nullptr;
}

} // namespace kelvarra
