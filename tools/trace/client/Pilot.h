#pragma once

#include <glm/vec2.hpp>

namespace kelvarra {

class CardData;
class Player;

/// What a player without hands does in one logic frame: walk at the enemy's crystal, fight once there, and now and
/// then play a card where the hero stands or ask for a new hand.
struct PilotInput {
    glm::vec2 stick{};
    const CardData* card = nullptr;
    /// Whether it is time for the one new hand; the client asks once.
    bool changeCards = false;
};

/// Decides from the state of the battle alone. A player without a living hero only asks for its new hand.
PilotInput decideInput(const Player& player, int frame);

} // namespace kelvarra
