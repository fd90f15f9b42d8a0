/*
 * Builds fresh battle logic for a loaded map, then reduces the ground's bounds to x and z for the
 * flat map data.
 */
#include "battle/driver/BattleLogicMB.h"

#include "battle/GameData.h"
#include "engine/world/Object.h"

namespace kelvarra {

void BattleLogicMB::Init() {
    battleLogic = std::make_unique<BattleLogic>();
    battleLogic->init();

    const BattleStage::Bounds ground = GameData::stage().drawnBounds(MapLevel->at("d1"));
    GameData::g_v2MapCenter = {ground.center.x, ground.center.z};
    GameData::g_v2MapSize = {ground.size.x, ground.size.z};
    // Zero asks for no movement, so a camera request from an earlier battle does not carry over.
    GameData::g_v3CameraMoveTo = {};
    GameData::g_v3CameraForceMoveTo = {};
}

} // namespace kelvarra
