#pragma once

#include "battle/tables/CardBase.h"

#include <glm/vec3.hpp>

namespace kelvarra {

class BattleUnitObject;

/// One card in a player's hand or deck.
class CardData {
public:
    /// Names the card in commands; unique within its player.
    int m_nSlotId;
    /// The logic time at which the card entered the hand; 0 in the deck.
    Fix64 m_fInListTime;
    /// Never null.
    const CardBase* m_cardBase;
    /// The card hand's preview of the unit, once it has made one.
    BattleUnitObject* battleUnitObject = nullptr;
    int m_level;
    /// The reach of the card's unit at this level.
    Fix64 m_fixAttackDistance;
    /// Where the card's draw animation starts; zero for none.
    glm::vec3 FlipStartPosition{};

    CardData(int slotId, const CardBase& cardBase, int level);

    /// Null when the card has no entry for its level.
    const CardLevelEffect* getLevelEffect() const { return m_cardBase->bonusesAt(m_level); }
};

} // namespace kelvarra
