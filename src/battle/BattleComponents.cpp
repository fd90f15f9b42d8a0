/*
 * Registers the two marker components by name; only ArsenalTowerConfig exposes a field, its
 * UnitId.
 */
#include "battle/BattleComponents.h"

#include "engine/world/DeclareComponent.h"

namespace kelvarra {

void declareBattleTypes() {
    engine::declareComponent<ArsenalTowerConfig>("ArsenalTowerConfig").field("UnitId", &ArsenalTowerConfig::UnitId);
    engine::declareComponent<BuffManager>("BuffManager");
}

} // namespace kelvarra
