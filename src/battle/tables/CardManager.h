#pragma once

#include "battle/tables/CardBase.h"
#include "battle/tables/MakeUnitBase.h"

#include <memory>
#include <vector>

namespace kelvarra {

/// The card catalogue. Load it before the unit table, and never during a battle.
class CardManager {
public:
    static CardManager& Instance();

    /// Replaces the catalogue by "Json/basic_cards.json". Throws TableError, and then leaves it empty.
    bool Init();
    /// The same from a table at hand.
    void load(const TableItem& table);
    bool Inited() const { return m_bInited; }

    /// Soldiers, magic, buildings, heroes; each group by rising energy.
    const std::vector<std::shared_ptr<const CardBase>>& list() const { return m_listCard; }
    const CardBase* getCardById(int cardId) const;
    /// Draws one random number, unless no card fits: then the answer is null.
    const CardBase* GetRandomCard(RaceType race, MakeUnitBase::MakeUnitCardType type, int minEnergy) const;

private:
    std::vector<std::shared_ptr<const CardBase>> m_listCard;
    bool m_bInited = false;
};

} // namespace kelvarra
