/*
 * Decodes an instruction row whose layout depends on its first item, and prints it as text. The
 * constructor fills the fields that the type uses and leaves the others at zero, and ToString()
 * picks its labels by the same type.
 */
#include "battle/tables/MakeUnitBase.h"

#include "battle/tables/TableItem.h"

namespace kelvarra {

MakeUnitBase::MakeUnitBase(const TableItem& item) {
    using enum MakeUnitType;
    const TableItem row = item.list();
    m_type = row[0].as<MakeUnitType>();
    // Rows are [1, unit, amount], [2, unit, amount, level], [3, race, amount, level, card type] or
    // [4, race, amount, level].
    if (m_type == ToUnits || m_type == ToDecks) {
        m_unitId = row[1].integer();
    } else if (m_type == ToDecksRandom || m_type == ToUnitsRandom) {
        m_race = row[1].as<MakeUnitRace>();
    } else {
        // An unknown type is kept, with the rest of the row unread.
        return;
    }
    m_nAmount = row[2].integer();
    if (m_type != ToUnits) {
        m_nLevel = row[3].integer();
    }
    if (m_type == ToDecksRandom) {
        m_CardType = row[4].as<MakeUnitCardType>();
    }
}

std::string MakeUnitBase::ToString() const {
    const auto field = [](const char* label, auto value) { return label + std::to_string(static_cast<int>(value)); };
    const std::string type = field("type = ", m_type);
    const std::string amount = field(", amount = ", m_nAmount);
    const std::string random = type + field(", race = ", m_race) + amount + field(", level = ", m_nLevel);
    switch (m_type) {
    case MakeUnitType::ToUnits:
    case MakeUnitType::ToDecks:
        return type + field(", unitId = ", m_unitId) + amount;
    case MakeUnitType::ToDecksRandom:
        return random + field(", cardType = ", m_CardType);
    case MakeUnitType::ToUnitsRandom:
        return random;
    }
    return "null";
}

} // namespace kelvarra
