/*
 * Loads the placement rules of one card and tries them in order until one yields a point. Rules
 * after the first success are not evaluated, so their order in the table decides the result.
 */
#include "ai/placement/AIBase.h"

#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/tables/CardManager.h"
#include "battle/tables/TableItem.h"

namespace kelvarra {

AIBase::AIBase(const TableItem& item) {
    const TableItem row = item.list();
    m_nCardId = row[0].integer();
    const CardBase* const card = CardManager::Instance().getCardById(m_nCardId);
    if (card == nullptr) {
        row[0].fail("there is no such card");
    }
    // Sharing ownership with the catalogue keeps the card alive as long as this row. The null
    // check above must come first.
    m_cardBase = card->shared_from_this();
    if (const UnitBase* const unit = card->getUnitBase()) {
        m_unitBase = unit->shared_from_this();
    }
    m_sCardName = row[1].text();
    m_aiTargetList = row[2].records<AITargetBase>();
}

std::optional<AITargetPositionNode> AIBase::getPlacePosition(const Player& player, Fix64 min) const {
    const bool isMagic = m_cardBase->m_cardType == CardType::Magic;
    // A card without a unit is stopped here, before any rule runs, because the rules read the
    // unit's size and attack distance.
    const PlacementRequest request{
        .player = player,
        .unit = required(m_unitBase, "the unit of a card with placement rules"),
        .placeSize = isMagic ? GameData::g_fixPlaceCardSizeMagic : GameData::g_fixPlaceCardSizeUnit,
        .front = min,
    };
    for (const AITargetBase& rule : m_aiTargetList) {
        if (auto node = rule.findPoint(request)) {
            return node;
        }
    }
    return std::nullopt;
}

} // namespace kelvarra
