#pragma once

#include "battle/players/Player.h"

namespace kelvarra {

/// A side that the map owns: it holds crystals, towers or waves, and has no row in the result.
class PlayerCrystal : public Player {
public:
    static constexpr int ID = -999;

    explicit PlayerCrystal(int index) : Player(ID, index) {}
};

} // namespace kelvarra
