/*
 * Holds the two rule tables of the computer players and answers lookups in them. Card rules are
 * grouped by player type into shared vectors, so a caller can keep its group while the map is
 * refilled; placement rules stay in one flat list, where the first match in table order wins.
 */
#include "ai/AIManager.h"

#include "battle/tables/TableItem.h"

#include <algorithm>

namespace kelvarra {

AIManager& AIManager::Instance() {
    static AIManager instance;
    return instance;
}

bool AIManager::Init() {
    const TableItem cardRules = TableItem::load("Json/basic_ai_card.json");
    load(cardRules, TableItem::load("Json/basic_ai.json"));
    return true;
}

void AIManager::load(const TableItem& cardRules, const TableItem& placementRules) {
    // Both tables are parsed before the map is cleared, so a bad record in either one throws while
    // the old rules are still complete.
    std::vector<AISelectCard> rules = cardRules.records<AISelectCard>();
    m_listAI = placementRules.records<AIBase>();
    m_dictAISelectCard.clear();
    for (AISelectCard& rule : rules) {
        auto& ofType = m_dictAISelectCard[rule.AI];
        // A fresh vector for each type: players still holding a vector from an earlier load are
        // not touched.
        if (!ofType) {
            ofType = std::make_shared<std::vector<AISelectCard>>();
        }
        ofType->push_back(std::move(rule));
    }
    m_bInited = true;
}

AIManager::CardRules AIManager::getAISelectCard(int aiType) const {
    for (const int type : {aiType, 0}) {
        if (const auto found = m_dictAISelectCard.find(type); found != m_dictAISelectCard.end()) {
            return found->second;
        }
    }
    throw std::logic_error("no card rules are loaded for computer players of type " + std::to_string(aiType) + " or 0");
}

const AIBase* AIManager::getAIById(int id) const {
    const auto found = std::ranges::find(m_listAI, id, &AIBase::m_nCardId);
    return found == m_listAI.end() ? nullptr : &*found;
}

} // namespace kelvarra
