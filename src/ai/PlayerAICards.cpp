#include "ai/AIManager.h"
#include "ai/PlayerAI.h"
#include "ai/Survey.h"
#include "battle/GameData.h"
#include "battle/units/UnitHero.h"
#include "math/SRandom.h"
#include "net/NetPacket.pb.h"

#include <algorithm>

namespace kelvarra {
namespace {

/// Seconds for which a new hand card is left alone, as a human would need to see it.
constexpr Fix64 kCardSettlingTime = 2;
/// With this much energy the rules are consulted even if every hand card costs more.
constexpr int kEnergyWorthDeciding = 5;
/// The front line of a side that has no units: beyond every map's edge.
constexpr Fix64 kNoFrontLine = 100;

} // namespace

void PlayerAI::placeCardAI(Packet::GameOpToClient& op) {
    if (m_listCards.empty() || GameData::g_fixGameLogicTime < m_fixNextPlaceCard) {
        return;
    }
    if (shouldDrawCard()) {
        op.set_changecard(kDrawCardBit);
    } else if (shouldChangeCards()) {
        op.set_changecard(kChangeCardBit);
    } else if (const CardData* const card = SelectCard(*this); card && isPlayable(*card) && !tryToPlay(*card, op)) {
        return; // No point was found: decide again in the next frame.
    }
    m_fixNextPlaceCard = GameData::g_fixGameLogicTime + m_fixAiTime;
}

bool PlayerAI::shouldDrawCard() const {
    return GameData::g_GameType == Packet::ROOM_SINGLE && GameData::map().m_nId == 0 &&
           m_nEnergy >= GameData::g_nDrawCardEnergy && canDrawCard();
}

bool PlayerAI::shouldChangeCards() const {
    return CanChangeCard() && std::ssize(m_listCards) == GameData::g_nMaxCards && !m_listDecks.empty() &&
           std::ranges::all_of(m_listCards,
                               [](const CardData* card) { return card->m_cardBase->m_cardType == CardType::Magic; });
}

CardData* PlayerAI::SelectCard(const PlayerAI& player) const {
    const auto isAffordable = [&](const CardData* card) { return card->m_cardBase->m_nCardEnergy <= player.m_nEnergy; };
    if (player.m_nEnergy < kEnergyWorthDeciding && std::ranges::none_of(m_listCards, isAffordable)) {
        return nullptr;
    }
    AISelectCard::ClearCache();
    for (const AISelectCard& rule : *m_listAISelectCard) {
        if (!rule.Check(player)) {
            continue;
        }
        if (CardData* const card = getCardAI(rule.CardCatalog, rule.CardSort, rule.CardId)) {
            return card;
        }
    }
    return nullptr;
}

CardData* PlayerAI::getCardAI(int catalog, int sort, int cardId) const {
    std::vector<CardData*> matches;
    std::ranges::copy_if(m_listCards, std::back_inserter(matches), [=](const CardData* card) {
        const CardBase& base = *card->m_cardBase;
        return passesMask(catalog, base.m_nAICatalog) && passesMask(sort, base.m_nAISort) &&
               (cardId == 0 || cardId == base.m_nCardId);
    });
    if (matches.empty()) {
        return nullptr;
    }
    return matches.size() == 1 ? matches.front() : matches.at(SRandom::Range(0, static_cast<int>(matches.size())));
}

std::vector<CardData*> PlayerAI::soldierCards() const {
    std::vector<CardData*> soldiers;
    std::ranges::copy_if(m_listCards, std::back_inserter(soldiers),
                         [](const CardData* card) { return card->m_cardBase->m_cardType == CardType::Soldier; });
    return soldiers;
}

bool PlayerAI::isPlayable(const CardData& card) const {
    const CardBase& base = *card.m_cardBase;
    const bool hasSettled =
        card.m_fInListTime <= 0 || GameData::g_fixGameLogicTime - card.m_fInListTime >= kCardSettlingTime;
    return hasSettled && base.getUnitBase() != nullptr && m_nEnergy >= base.m_nCardEnergy && !lacksTarget(base);
}

/// Magic and buildings stay where they land, so they wait for an enemy near the hero.
bool PlayerAI::lacksTarget(const CardBase& card) const {
    const bool isMagic = card.m_cardType == CardType::Magic;
    if (isFaceToFace() || (!isMagic && card.m_cardType != CardType::Building)) {
        return false;
    }
    const Fix64 range = isMagic ? GameData::g_fixPlaceCardSizeMagic : GameData::g_fixPlaceCardSizeUnit;
    return GameData::g_troopManager.getNearestTargetInVision(hero(), range).IsNull();
}

/// The least x that any unit of the own side sees, dead or alive.
Fix64 PlayerAI::frontLine() const {
    Fix64 front = kNoFrontLine;
    for (const Player* player : GameData::g_troopManager.getFriendPlayer(troop())) {
        for (const BattleUnitObject* unit : player->m_listUnits) {
            front = Fix64::Min(front, unit->m_fixv3LogicPosition.x - unit->m_unitBase->m_unitVisionDistance);
        }
    }
    return front;
}

/// A card without placement rules lands on the origin, as does all but magic on the face-to-face map.
bool PlayerAI::tryToPlay(const CardData& card, Packet::GameOpToClient& op) const {
    const AIBase* const rules = AIManager::Instance().getAIById(card.m_cardBase->m_nCardId);
    if (rules == nullptr || (isFaceToFace() && card.m_cardBase->m_cardType != CardType::Magic)) {
        play(card, FixVector3::Zero, op);
        return true;
    }
    const std::optional<AITargetPositionNode> node =
        rules->getPlacePosition(*this, isFaceToFace() ? frontLine() : kNoFrontLine);
    if (node) {
        play(card, node->point, op);
    }
    return node.has_value();
}

void PlayerAI::play(const CardData& card, const FixVector3& point, Packet::GameOpToClient& op) {
    op.set_cardid(card.m_cardBase->m_nCardId);
    op.set_slotid(card.m_nSlotId);
    op.set_placecardx(point.x.raw());
    op.set_placecardy(point.z.raw());
}

} // namespace kelvarra
