#pragma once

#include "ai/cards/AISelectCard.h"
#include "ai/placement/AIBase.h"

#include <map>
#include <memory>
#include <vector>

namespace kelvarra {

/// The computer player's two tables: which card to play, and where. Load them after the cards and the units.
class AIManager {
public:
    /// In order of priority. A player keeps its rules even when the tables are loaded again.
    using CardRules = std::shared_ptr<const std::vector<AISelectCard>>;

    static AIManager& Instance();

    /// Replaces both tables by "Json/basic_ai_card.json" and "Json/basic_ai.json". Throws TableError, and then keeps
    /// the old ones.
    bool Init();
    /// The same from tables at hand.
    void load(const TableItem& cardRules, const TableItem& placementRules);
    bool Inited() const { return m_bInited; }

    /// A type without rules of its own has those of type 0. Throws std::logic_error when that has none either.
    CardRules getAISelectCard(int aiType) const;
    /// The first placement rules for that card, or null.
    const AIBase* getAIById(int id) const;

private:
    std::map<int, std::shared_ptr<std::vector<AISelectCard>>> m_dictAISelectCard;
    std::vector<AIBase> m_listAI;
    bool m_bInited = false;
};

} // namespace kelvarra
