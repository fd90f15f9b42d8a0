#pragma once

#include "battle/tables/CardLevelEffect.h"
#include "battle/tables/Kinds.h"

#include <memory>
#include <string>
#include <vector>

namespace kelvarra {

struct UnitBase;

struct CardLevel {
    int m_level = 0;
    /// The bonuses of this level, then those of all the levels before it, latest first.
    CardLevelEffect m_levelEffect;
    std::string m_desc;
};

/// A row of the card table. The id is also that of the unit which the card places.
struct CardBase : std::enable_shared_from_this<CardBase> {
    int m_nCardId = 0;
    std::string m_sCardName;
    CardType m_cardType = CardType::None;
    int m_nCardColor = 0;
    /// A card of no race counts as one of every race.
    RaceType m_RaceType = RaceType::None;
    int m_nCardEnergy = 0;
    int m_nCardNumber = 0;
    std::string m_sCardDescription;
    std::string m_sCardSkillDescription;
    /// Whether the card takes part in random draws.
    bool m_bCardInList = false;
    std::vector<CardLevel> m_cardLevelList;
    int m_nAICatalog = 0;
    int m_nAISort = 0;

    explicit CardBase(const TableItem& item);

    /// Null for level 0 and for a level without an entry.
    const CardLevel* getLevelEffect(int level) const;
    /// The bonuses of that entry, or null.
    const CardLevelEffect* bonusesAt(int level) const;
    const UnitBase* getUnitBase() const;
};

} // namespace kelvarra
