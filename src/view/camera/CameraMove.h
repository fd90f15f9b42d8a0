#pragma once

#include <glm/vec3.hpp>

namespace kelvarra {

/// The commands that steer the battle camera. They only write the camera requests of `GameData`.
class CameraMove {
public:
    /// `x` and `y` are fractions (0 to 1) across the map's width and depth.
    static void MoveCameraTo(float x, float y);
    static void ClearCameraMoveDirection();
    /// This frame's drag displacement on the ground.
    static void CameraMoveDirection(const glm::vec3& direction);
};

} // namespace kelvarra
