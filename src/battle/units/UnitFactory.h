#pragma once

#include "battle/units/UnitCreateParams.h"

namespace kelvarra {

class Player;
struct CardLevelEffect;

struct UnitFactory {
    /// Makes and places a unit, which the battle owns but no list holds yet. `player` and `effect` may be null.
    /// Returns null when the request names nothing that can be made; throws for an id that the unit table lacks.
    static BattleUnitObject* make(const UnitCreateParams& ucp, Player* player, const CardLevelEffect* effect);
};

} // namespace kelvarra
