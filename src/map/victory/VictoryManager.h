#pragma once

#include "map/victory/MapVictoryCondition.h"

namespace kelvarra {

/// The table of timed victory conditions.
class VictoryManager {
public:
    using Condition = MapVictoryCondition::Condition;

    static VictoryManager& Instance();

    /// Replaces the table by "Json/basic_maps_victory.json". Throws TableError, and then holds the rows before the
    /// faulty one.
    bool Init();
    /// The same from a table at hand.
    void load(const TableItem& table);
    bool Inited() const { return m_bInited; }

    /// The first row of that id, or null. The pointer lasts until the table is loaded again.
    const Condition* GetCondition(int id) const;
    /// The rows whose id has no bit outside `mask`, in the table's order.
    std::vector<Condition> GetConditions(int mask) const;

private:
    std::vector<Condition> m_listVictory;
    bool m_bInited = false;
};

} // namespace kelvarra
