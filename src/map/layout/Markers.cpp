/*
 * Registers the marker components and their fields under the names by which templates refer to
 * them, so a name changed here must change in the templates too.
 */
#include "map/layout/Markers.h"

#include "engine/world/DeclareComponent.h"

namespace kelvarra {

void declareMapTypes() {
    engine::declareComponent<TreasureOptions>("TreasureOptions")
        .field("UnitId", &TreasureOptions::UnitId)
        .field("RespawnInterval", &TreasureOptions::RespawnInterval);
    engine::declareComponent<CrystalBehaviourScript>("CrystalBehaviourScript")
        .field("TroopId", &CrystalBehaviourScript::TroopId);
    engine::declareComponent<MapRespawnPoint>("MapRespawnPoint").field("TroopId", &MapRespawnPoint::TroopId);
}

} // namespace kelvarra
