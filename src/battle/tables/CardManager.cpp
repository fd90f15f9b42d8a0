/*
 * Reads the card table into one list, grouped by kind and sorted by energy, and answers lookups
 * and random draws from it. load() clears the singleton before it reads and sets the inited flag
 * last, so a row that throws leaves an empty catalogue that does not count as loaded. The queries
 * scan the list from the front and return raw pointers to cards that the list owns, so a reload
 * can leave those pointers dangling.
 */
#include "battle/tables/CardManager.h"

#include "battle/tables/CardSort.h"
#include "battle/tables/TableItem.h"
#include "math/SRandom.h"

#include <algorithm>
#include <map>

namespace kelvarra {
namespace {

// A card without a race fits whatever race is asked for.
bool isOfRace(const CardBase& card, RaceType race) {
    return race == RaceType::None || card.m_RaceType == race || card.m_RaceType == RaceType::None;
}

bool isOfType(const CardBase& card, MakeUnitBase::MakeUnitCardType type) {
    using enum MakeUnitBase::MakeUnitCardType;
    switch (type) {
    case None:
        return true;
    case Solider:
        return card.m_cardType == CardType::Soldier;
    case Building:
        return card.m_cardType == CardType::Building;
    case Magic:
        return card.m_cardType == CardType::Magic;
    case BuildingOrMagic:
        return isOfType(card, Building) || isOfType(card, Magic);
    }
    // Reached for a value outside the enumeration, which fits no card.
    return false;
}

} // namespace

CardManager& CardManager::Instance() {
    static CardManager instance;
    return instance;
}

bool CardManager::Init() {
    *this = {};
    load(TableItem::load("Json/basic_cards.json"));
    return true;
}

void CardManager::load(const TableItem& table) {
    *this = {};
    std::map<CardType, std::vector<std::shared_ptr<const CardBase>>> groups;
    for (const TableItem& row : table.elements()) {
        const auto card = std::make_shared<const CardBase>(row);
        groups[card->m_cardType].push_back(card);
    }
    // A card of any other type is read but does not enter the list.
    for (const CardType type : {CardType::Soldier, CardType::Magic, CardType::Building, CardType::Hero}) {
        auto& group = groups[type];
        sortByEnergy(group);
        m_listCard.insert(m_listCard.end(), group.begin(), group.end());
    }
    m_bInited = true;
}

const CardBase* CardManager::getCardById(int cardId) const {
    // With duplicate ids the first in list order wins.
    const auto card = std::ranges::find(m_listCard, cardId, &CardBase::m_nCardId);
    return card != m_listCard.end() ? card->get() : nullptr;
}

const CardBase* CardManager::GetRandomCard(RaceType race, MakeUnitBase::MakeUnitCardType type, int minEnergy) const {
    std::vector<const CardBase*> fitting;
    for (const auto& card : m_listCard) {
        if (card->m_bCardInList && isOfRace(*card, race) && isOfType(*card, type) && card->m_nCardEnergy >= minEnergy) {
            fitting.push_back(card.get());
        }
    }
    // A single fitting card still costs a draw, so the random stream moves on.
    return fitting.empty() ? nullptr
                           : fitting[static_cast<std::size_t>(SRandom::Next(static_cast<int>(fitting.size())))];
}

} // namespace kelvarra
