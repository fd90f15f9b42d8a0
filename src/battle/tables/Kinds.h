#pragma once

#include "math/CardType.h"

namespace kelvarra {

// The tables hold these as plain numbers, so a value may lie outside the named ones.

enum class RaceType { None = 0, Human = 1, Orc = 2, Demon = 3 };

enum class HurtType { None = 0, Magic = 1, Far = 2, Building = 3, Near = 4 };

enum class Status {
    None = 0,
    /// No attack starts, and the unit's clock stands still.
    AttackDisabled = 1,
    /// The main skill is not used.
    SkillDisabled = 2,
    MoveDisabled = 3,
    Invincible = 4,
    SilentDisabled = 5,
    FreeMove = 6,
    Invisible = 7,
    /// No attack starts.
    Sheep = 8,
    /// No attack starts, and the unit cannot move.
    Frozen = 9,
};

} // namespace kelvarra
