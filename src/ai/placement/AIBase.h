#pragma once

#include "ai/placement/AITargetBase.h"
#include "battle/tables/CardBase.h"

#include <memory>
#include <string>

namespace kelvarra {

/// A row of the placement table: where the computer player puts one card.
struct AIBase {
    int m_nCardId;
    /// Never null.
    std::shared_ptr<const CardBase> m_cardBase;
    /// Null for a card without a unit, which is never played.
    std::shared_ptr<const UnitBase> m_unitBase;
    std::string m_sCardName;
    /// In order of priority.
    std::vector<AITargetBase> m_aiTargetList;

    /// Throws TableError when the card is not in the catalogue.
    explicit AIBase(const TableItem& item);

    /// The point of the first rule that finds one. `min` is the front line on the face-to-face map.
    std::optional<AITargetPositionNode> getPlacePosition(const Player& player, Fix64 min) const;
};

} // namespace kelvarra
