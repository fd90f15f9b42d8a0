/*
 * Writes the two camera requests, a chosen point and a drag, so that setting either one clears the
 * other.
 */
#include "view/camera/CameraMove.h"

#include "battle/GameData.h"

namespace kelvarra {

void CameraMove::MoveCameraTo(float x, float y) {
    const glm::vec2 center = GameData::g_v2MapCenter;
    const glm::vec2 size = GameData::g_v2MapSize;
    // On a map 40 wide centred on 0, an x of 0.25 gives 0 + 10 - 20 = -10.
    GameData::g_v3CameraMoveTo = {center.x + size.x * x - size.x / 2, 0, center.y + size.y * y - size.y / 2};
    GameData::g_v3CameraMoveDirection = {};
}

void CameraMove::ClearCameraMoveDirection() {
    GameData::g_v3CameraMoveDirection = {};
}

void CameraMove::CameraMoveDirection(const glm::vec3& direction) {
    GameData::g_v3CameraMoveDirection = direction;
    GameData::g_v3CameraMoveTo = {};
}

} // namespace kelvarra
