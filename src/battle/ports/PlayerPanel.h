#pragma once

#include "battle/ports/LinkedView.h"

namespace kelvarra {

class CardData;
class Player;

/// The panel that shows one side's cards in a replay.
class PlayerPanel : public LinkedView {
public:
    /// The player shown, if any, who points back through `Player::playerStatusView`.
    Player* player = nullptr;

    virtual void ShowCardPlace(CardData& card) = 0;
    virtual void ShowDrawCard(CardData& card) = 0;
};

} // namespace kelvarra
