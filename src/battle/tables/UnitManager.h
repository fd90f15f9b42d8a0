#pragma once

#include "battle/tables/UnitBase.h"

#include <memory>
#include <unordered_map>

namespace kelvarra {

/// The catalogue of unit definitions. Load it after the cards, and never during a battle.
class UnitManager {
public:
    static UnitManager& Instance();

    /// Replaces the catalogue by "Json/basic_cards_unit.json". Throws TableError; the rows before the bad one stay.
    bool Init();
    /// The same from a table at hand.
    void load(const TableItem& table);
    bool Inited() const { return m_bInited; }

    const UnitBase* getUnitBaseById(int id) const;
    /// No unit has a larger width or body width, so a search need look no farther for an edge.
    Fix64 widestRadius() const { return m_widestRadius; }

private:
    std::unordered_map<int, std::shared_ptr<const UnitBase>> m_listUnit;
    Fix64 m_widestRadius;
    bool m_bInited = false;
};

} // namespace kelvarra
