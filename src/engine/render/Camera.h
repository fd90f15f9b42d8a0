#pragma once

#include "engine/render/Color.h"
#include "engine/world/Component.h"
#include "engine/world/Geometry.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <span>

namespace kelvarra::engine {

/// An orthographic view along the object's forward axis. Screen positions are pixels from the bottom left of the
/// whole target; a camera that covers only part of it (a minimap) says so by its viewport.
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Width over height; 0 takes the viewport's.
    float aspect = 0;
    /// The object layers it shows, one bit each.
    std::uint32_t cullingMask = 0xffffffffU;
    /// Fills its viewport first, unless clear.
    Color background = Color::clear();
    /// Cameras draw from the lowest depth up.
    float depth = 0;
    /// False: drawn only where the interface shows it.
    bool onScreen = true;
    /// Its part of the target, as fractions from the bottom left: x, y, width, height.
    glm::vec4 viewport{0, 0, 1, 1};

    /// Every camera that exists, in the order they were made.
    static std::span<Camera* const> all();
    /// The running camera whose object is tagged `MainCamera`, else the first running one on screen; null if none.
    static Camera* main();

    bool sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1U) != 0; }

    /// The target's size in pixels: the graphics device's, or the interface's reference size without one.
    static glm::ivec2 targetSize();
    /// Its viewport in pixels from the top left of a target of `target` pixels: x, y, width, height.
    glm::vec4 pixelRect(glm::ivec2 target) const;
    /// Width over height as drawn into `rect`.
    float aspectIn(const glm::vec4& rect) const;

    /// From world space to the camera's: x right, y up, z the distance ahead.
    glm::mat4 worldToCamera() const;
    /// From world space to pixels of `rect` (as `pixelRect` gives it), y down, with the distance ahead in z.
    glm::mat4 worldToPixels(const glm::vec4& rect) const;

    /// Pixels from the bottom left of the target, and the distance ahead in z.
    glm::vec3 worldToScreen(const glm::vec3& world) const;
    /// The point on screen at `distance` ahead of the camera.
    glm::vec3 screenToWorld(const glm::vec2& screen, float distance = 0) const;
    /// The ray through a screen position, from the camera's plane along its forward axis.
    Ray screenRay(const glm::vec2& screen) const;

private:
    std::size_t m_index = 0;
};

} // namespace kelvarra::engine
