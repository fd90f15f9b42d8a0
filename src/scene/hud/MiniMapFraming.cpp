/*
 * Works out the minimap camera's pose and projection from the map's bounds after each frame.
 */
#include "scene/hud/MiniMapFraming.h"

#include "battle/GameData.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "engine/world/Transform.h"

namespace kelvarra {

void MiniMapFraming::OnAfterFrame() {
    const glm::vec2 size = GameData::g_v2MapSize;
    // Without a map size the aspect below would divide by zero.
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const glm::vec2 centre = GameData::g_v2MapCenter;
    transform().setPosition({centre.x, kHeight, centre.y});
    transform().setLocalEulerAngles({90, 0, 0});
    auto& camera = object().component<engine::Camera>();
    // The size is half the visible height: a map of 100 by 80 gives 40, with an aspect of 1.25.
    camera.orthographicSize = size.y / 2;
    camera.aspect = size.x / size.y;
}

} // namespace kelvarra
