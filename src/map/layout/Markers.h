#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

// The components with which a layout says what its positions are for.

/// A spot where a treasure keeps coming back.
struct TreasureOptions : engine::Component {
    int UnitId = 0;
    /// Seconds from a pickup to the next treasure.
    int RespawnInterval = 0;
};

/// A tower of the team map.
struct CrystalBehaviourScript : engine::Component {
    int TroopId = 0;
};

/// A spawn point of the face-to-face map's waves.
struct MapRespawnPoint : engine::Component {
    /// 1 for side 1; anything else is side 2.
    int TroopId = 0;
};

/// Lets templates name these components.
void declareMapTypes();

} // namespace kelvarra
