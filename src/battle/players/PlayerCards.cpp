/*
 * Moves cards between deck, hand and draw pool, and turns local wishes into requests. The methods
 * ending in Command write to GameData::connection() and leave the cards alone; placeCard,
 * ChangeCard and DrawCard make the change when OnSyncLastLogicFrame executes the command. Until
 * the deck runs out, takeCardWhenDue feeds the hand from its front. After that the hand grows
 * through paid draws from a pool that starts again from the initial deck once it is used up.
 */
#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/Required.h"
#include "battle/players/Player.h"
#include "battle/players/Tips.h"
#include "battle/tables/CardManager.h"
#include "battle/units/UnitHero.h"
#include "math/SRandom.h"

#include <algorithm>
#include <stdexcept>

namespace kelvarra {
namespace {

/// How far from the hero a local placement may be requested.
constexpr Fix64 kPlacementPermitRadius = 10;

// The list must not be empty, since there would be no card to point to. Both callers check this
// first.
std::vector<CardData*>::iterator randomCardIn(std::vector<CardData*>& cards) {
    return cards.begin() + SRandom::Next(static_cast<int>(cards.size()));
}

} // namespace

bool Player::PlaceCardCommand(const CardData* card, Fix64 x, Fix64 y) {
    std::optional<PlacedCardData>& waiting = GameData::connection().PlacedCard;
    // One placement can wait at a time. CheckPlacePermit rejects a null card, so the line that
    // fills the request can read from it.
    if (!CheckPlacePermit(card, x, y) || waiting) {
        return false;
    }
    waiting = PlacedCardData{card->m_nSlotId, card->m_cardBase, x.raw(), y.raw()};
    return true;
}

bool Player::CheckPlacePermit(const CardData* card, Fix64 x, Fix64 y) const {
    if (card == nullptr) {
        return false;
    }
    // A face-to-face map skips the hero, energy and distance checks, so it also works for a player
    // without a hero.
    if (GameData::map().Catalog == kFaceToFaceCatalog) {
        return true;
    }
    const UnitHero& hero = required(m_hero, "the player's hero");
    // With the hero at (0, 0), the point (3, 4) is 5 away and permitted, while (9, 9) is about
    // 12.7 away and refused.
    return !hero.m_bKilled && m_nEnergy >= card->m_cardBase->m_nCardEnergy &&
           FixVector2::Distance({x, y}, hero.m_fixv3LogicPosition.ground()) <= kPlacementPermitRadius;
}

void Player::ChangeCardCommand() {
    // ChangeCard repeats both conditions when the command is executed, because the deck may have
    // run empty in between.
    if (CanChangeCard() && !m_listDecks.empty()) {
        GameData::connection().ChangedCard = true;
    }
}

void Player::DrawCardCommand() {
    // A full hand gets a tip, but a request made while the deck still holds cards is dropped
    // silently.
    if (isHandFull()) {
        GameData::stage().ShowImageTips(Tips::kCannotDraw);
    } else if (canDrawCard()) {
        GameData::connection().DrawCard = true;
    }
}

bool Player::canDrawCard() const {
    return m_listDecks.empty() && !isHandFull();
}

bool Player::isHandFull() const {
    return std::ssize(m_listCards) >= GameData::g_nMaxCards;
}

void Player::placeCard(CardData* card, Fix64 x, Fix64 y) {
    if (card == nullptr) {
        return;
    }
    const CardBase& definition = *card->m_cardBase;
    UnitCreateParams ucp(definition.m_nCardId, definition.m_cardType, {x, 0, y});
    Troop& neutral = required(GameData::g_troopManager.getTroop(TroopManager::TreasureTroopId), "the neutral troop");
    // The neutral troop is asked first: a soldier card dropped near one of its arsenal towers goes
    // to that tower, and no unit is made here. The card leaves the hand and is paid for either
    // way.
    if (!neutral.AcceptCard(*this, ucp, card->getLevelEffect(), true)) {
        if (definition.m_cardType == CardType::Building) {
            ucp.Duration = GameData::map().BuildingDuration();
        }
        createUnit(ucp, 1, card->getLevelEffect());
    }
    // This removes the pointer from the hand, not the CardData itself, which the panel still
    // receives below.
    std::erase(m_listCards, card);
    decEnergy(definition.m_nCardEnergy);
    if (playerStatusView) {
        playerStatusView->ShowCardPlace(*card);
    }
}

void Player::ChangeCard() {
    if (m_listDecks.empty() || !CanChangeCard()) {
        return;
    }
    ++m_nChangeCardTimes;
    // A card that was just put into the deck can be picked again. With hand A, B and deck C, the
    // first swap gives C, B and deck A; the second gives C, A and deck B. The references make
    // std::swap change the lists' own entries.
    for (CardData*& inHand : m_listCards) {
        CardData*& inDeck = *randomCardIn(m_listDecks);
        std::swap(inHand, inDeck);
        inHand->m_fInListTime = GameData::g_fixGameLogicTime;
        inDeck->m_fInListTime = Fix64::Zero;
    }
}

void Player::DrawCard() {
    if (m_nEnergy < GameData::g_nDrawCardEnergy) {
        showTip(Tips::kNotEnoughEnergy);
        return;
    }
    if (!canDrawCard()) {
        showTip(Tips::kCannotDraw);
        return;
    }
    // The pool is a copy of the pointers, so erasing a drawn card leaves the initial deck whole.
    // If the initial deck is empty too, the draw ends without a charge.
    if (m_listInitedDecks.empty()) {
        m_listInitedDecks = m_listLockedInitedDecks;
    }
    if (m_listInitedDecks.empty()) {
        return;
    }
    const auto drawn = randomCardIn(m_listInitedDecks);
    // The draw creates a new card with its own slot id and puts it in the hand, so the iterator
    // into the pool is still valid for the erase below.
    CardData& card = addCardToDecks((*drawn)->m_cardBase->m_nCardId, 1, 0, (*drawn)->m_level, true);
    m_listInitedDecks.erase(drawn);
    decEnergy(GameData::g_nDrawCardEnergy);
    ShowDrawCard(card);
}

void Player::ShowDrawCard(CardData& card) {
    if (playerStatusView) {
        playerStatusView->ShowDrawCard(card);
    }
}

CardData& Player::addCardToDecks(int cardId, int /*amount*/, int /*index*/, int level, bool inCards) {
    const CardBase* const definition = CardManager::Instance().getCardById(cardId);
    if (definition == nullptr) {
        throw std::out_of_range("card " + std::to_string(cardId) + " of player " + std::to_string(m_nPlayerId) +
                                " is not in the card table");
    }
    // Slot numbers count up and are not reused, so a late command cannot hit a different card. The
    // lookup above comes first, so an unknown id uses up no number.
    auto& card = GameData::g_store.make<CardData>(m_nCardSlotIndex++, *definition, level);
    if (inCards) {
        card.m_fInListTime = GameData::g_fixGameLogicTime;
    }
    (inCards ? m_listCards : m_listDecks).push_back(&card);
    return card;
}

void Player::takeCardWhenDue() {
    if (GameData::g_fixGameLogicTime >= m_fixNextTakeCard) {
        DecksToCards();
        // The due time moves on even if the hand was full or the deck empty, so a missed turn is
        // not made up later.
        m_fixNextTakeCard += m_fixCardAddFreq;
    }
}

void Player::DecksToCards() {
    if (m_listDecks.empty() || isHandFull()) {
        return;
    }
    m_listDecks.front()->m_fInListTime = GameData::g_fixGameLogicTime;
    m_listCards.push_back(m_listDecks.front());
    m_listDecks.erase(m_listDecks.begin());
}

// The deck is not searched: a slot that still waits there, or was already played, gives null.
CardData* Player::getCardBySlotId(int slot) const {
    const auto card = std::ranges::find(m_listCards, slot, &CardData::m_nSlotId);
    return card != m_listCards.end() ? *card : nullptr;
}

void Player::ClearCardsAndDecks() {
    m_listCards.clear();
    m_listDecks.clear();
    m_listInitedDecks.clear();
    m_listLockedInitedDecks.clear();
}

} // namespace kelvarra
