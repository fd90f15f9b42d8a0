/*
 * Reads a card's row by column position and finds the bonuses of a level. Bonuses are accumulated
 * while reading, so a lookup returns one entry that already includes the earlier rows.
 */
#include "battle/tables/CardBase.h"

#include "battle/tables/TableItem.h"
#include "battle/tables/UnitManager.h"

#include <algorithm>

namespace kelvarra {
namespace {

std::vector<CardLevel> readCardLevels(const TableItem& list) {
    std::vector<CardLevel> levels;
    for (const TableItem& element : list.elements()) {
        const TableItem row = element.list();
        // Rows with bonuses A, B and C end up as A, then B A, then C B A, so they must be listed
        // from the lowest level up. Concat() returns a copy, finished before push_back() can move
        // the entry behind `earlier`.
        const CardLevelEffect* const earlier = levels.empty() ? nullptr : &levels.back().m_levelEffect;
        levels.push_back(
            {row[0].integer(), CardLevelEffect::Concat(CardLevelEffect(row[1]), earlier, 1), row[2].text()});
    }
    return levels;
}

} // namespace

CardBase::CardBase(const TableItem& item) {
    const TableItem row = item.list();
    m_nCardId = row[0].integer();
    m_sCardName = row[1].text();
    m_cardType = row[2].as<CardType>();
    // The range test relies on Soldier and Hero being the ends of the valid card types.
    if (m_cardType < CardType::Soldier || m_cardType > CardType::Hero) {
        row[2].fail("expected a card type from 1 to 4");
    }
    m_nCardColor = row[3].integer();
    m_RaceType = row[4].as<RaceType>();
    m_nCardEnergy = row[5].integer();
    m_nCardNumber = row[6].integer();
    m_sCardDescription = row[7].text();
    m_sCardSkillDescription = row[8].text();
    m_bCardInList = row[9].integer() == 1;
    m_nAICatalog = row[10].integer();
    m_nAISort = row[11].integer();
    m_cardLevelList = readCardLevels(row[12]);
}

// The pointer leads into the card's own list and is valid no longer than the card.
const CardLevel* CardBase::getLevelEffect(int level) const {
    const auto entry = std::ranges::find(m_cardLevelList, level, &CardLevel::m_level);
    return level != 0 && entry != m_cardLevelList.end() ? &*entry : nullptr;
}

const CardLevelEffect* CardBase::bonusesAt(int level) const {
    const CardLevel* const entry = getLevelEffect(level);
    return entry != nullptr ? &entry->m_levelEffect : nullptr;
}

const UnitBase* CardBase::getUnitBase() const {
    return UnitManager::Instance().getUnitBaseById(m_nCardId);
}

} // namespace kelvarra
