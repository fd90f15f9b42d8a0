#pragma once

#include "ai/Survey.h"
#include "battle/tables/UnitBase.h"

namespace kelvarra {

/// One card that is to be placed.
struct PlacementRequest {
    const Player& player;
    /// The unit that the card makes.
    const UnitBase& unit;
    /// How far from the hero it may land.
    Fix64 placeSize;
    /// On the face-to-face map this counts instead: the x beyond which it may land.
    Fix64 front;

    bool isInReach(const FixVector3& point) const;
    /// The living units of a side; the neutral ones are no enemies, and `Self` has none.
    UnitList unitsOn(TargetType side) const;
};

} // namespace kelvarra
