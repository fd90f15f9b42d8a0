#pragma once

#include "math/FixVector3.h"

#include <array>
#include <vector>

namespace kelvarra {

class BattleUnitObject;
class Player;

// The looks at the field that several of the computer player's decisions share.

using UnitList = std::vector<BattleUnitObject*>;

/// The units of `players` that are not killed, player by player in list order.
UnitList livingUnits(const std::vector<Player*>& players);

/// Eight points at `radius` from `center`: along the axes, then the diagonals. This order breaks ties.
std::array<FixVector3, 8> ringAround(const FixVector3& center, Fix64 radius);

/// How far along each axis the diagonal points of such a ring lie.
constexpr Fix64 diagonalOf(Fix64 radius) {
    return radius * Fix64(0.707);
}

/// On that map no hero is steered, and cards are played behind a front line instead of around the hero.
bool isFaceToFace();

/// A mask of 0 asks for nothing; any other needs one bit in common.
constexpr bool passesMask(int mask, int bits) {
    return mask == 0 || (mask & bits) != 0;
}

} // namespace kelvarra
