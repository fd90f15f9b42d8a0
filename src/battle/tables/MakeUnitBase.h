#pragma once

#include <string>

namespace kelvarra {

class TableItem;

/// An instruction of a skill stage that makes units or gives cards.
struct MakeUnitBase {
    enum class MakeUnitType { ToUnits = 1, ToDecks = 2, ToDecksRandom = 3, ToUnitsRandom = 4 };
    /// `Me` is the race of the player for whom the stage runs.
    enum class MakeUnitRace { All = 0, Human = 1, Orc = 2, Demon = 3, Me = 4 };
    enum class MakeUnitCardType { None = 0, Solider = 1, Building = 2, Magic = 3, BuildingOrMagic = 4 };

    MakeUnitType m_type{};
    MakeUnitRace m_race{};
    int m_unitId = 0;
    int m_nAmount = 0;
    int m_nLevel = 0;
    MakeUnitCardType m_CardType{};

    explicit MakeUnitBase(const TableItem& item);

    std::string ToString() const;
};

} // namespace kelvarra
