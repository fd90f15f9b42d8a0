/*
 * Keeps a list of all cameras and converts between world space, pixels counted from the top left
 * and screen positions counted from the bottom left. Each conversion starts from the viewport's
 * pixel rectangle, and worldToPixels() combines it with the camera's pose; the screen functions
 * only add the vertical flip.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/world/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace kelvarra::engine {
namespace {

constexpr glm::ivec2 kReferenceSize{1920, 1080};

/// Slots of destroyed cameras are null until the list is compacted.
std::vector<Camera*>& cameraList() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera::Camera() : m_index(cameraList().size()) {
    cameraList().push_back(this);
}

// Erases the slot at once and renumbers the cameras after it, which keeps creation order and every
// m_index equal to its position. No entry is left null, so main() can dereference them all.
Camera::~Camera() {
    auto& cameras = cameraList();
    cameras.erase(cameras.begin() + static_cast<std::ptrdiff_t>(m_index));
    for (std::size_t i = m_index; i < cameras.size(); ++i) {
        cameras[i]->m_index = i;
    }
}

// A view of the live list: creating or destroying a camera invalidates it.
std::span<Camera* const> Camera::all() {
    return cameraList();
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* const camera : cameraList()) {
        if (!camera->running()) {
            continue;
        }
        // A tagged camera wins even when it is not on screen, so the search goes on after a first
        // candidate is found.
        if (camera->object().tag() == "MainCamera") {
            return camera;
        }
        if (first == nullptr && camera->onScreen) {
            first = camera;
        }
    }
    return first;
}

glm::ivec2 Camera::targetSize() {
    const auto* const device = Engine::exists() ? Engine::current().findService<GraphicsDevice>() : nullptr;
    return device != nullptr ? device->pixelSize() : kReferenceSize;
}

glm::vec4 Camera::pixelRect(glm::ivec2 target) const {
    const glm::vec2 size = target;
    // The viewport's y counts from the bottom and the result's from the top. On 1920 by 1080, the
    // viewport {0.75, 0.75, 0.25, 0.25} gives {1440, 0, 480, 270}, the top right corner.
    return {viewport.x * size.x, (1 - viewport.y - viewport.w) * size.y, viewport.z * size.x, viewport.w * size.y};
}

float Camera::aspectIn(const glm::vec4& rect) const {
    // A rectangle without height falls back to 1 rather than dividing by zero.
    return aspect > 0 ? aspect : rect.w > 0 ? rect.z / rect.w : 1.0F;
}

glm::mat4 Camera::worldToCamera() const {
    const Transform& place = transform();
    // The object's scale is left out, so it does not change the size of the view.
    const glm::mat4 rigid = glm::translate(glm::mat4(1), place.position()) * glm::mat4_cast(place.rotation());
    return glm::inverse(rigid);
}

glm::mat4 Camera::worldToPixels(const glm::vec4& rect) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspectIn(rect);
    // Camera units to pixels: x from the rectangle's left, y down from its top; z stays the distance ahead.
    glm::mat4 toPixels(1);
    // With orthographicSize 5 and a rectangle of 1920 by 1080 at the origin, one unit is 108
    // pixels, so the camera-space point (1, 1) lands at (1068, 432).
    toPixels[0][0] = rect.z / (2 * halfWidth);
    toPixels[1][1] = -rect.w / (2 * halfHeight);
    toPixels[3][0] = rect.x + rect.z / 2;
    toPixels[3][1] = rect.y + rect.w / 2;
    return toPixels * worldToCamera();
}

glm::vec3 Camera::worldToScreen(const glm::vec3& world) const {
    const glm::ivec2 target = targetSize();
    const glm::vec4 pixels = worldToPixels(pixelRect(target)) * glm::vec4(world, 1);
    return {pixels.x, static_cast<float>(target.y) - pixels.y, pixels.z};
}

glm::vec3 Camera::screenToWorld(const glm::vec2& screen, float distance) const {
    const glm::ivec2 target = targetSize();
    const glm::vec4 pixels{screen.x, static_cast<float>(target.y) - screen.y, distance, 1};
    // The matrix passes z through unchanged, so the distance can go in as z. It has an inverse
    // only while the view and the rectangle have a size other than zero.
    return glm::inverse(worldToPixels(pixelRect(target))) * pixels;
}

Ray Camera::screenRay(const glm::vec2& screen) const {
    // The view is orthographic, so all rays are parallel and only the origin depends on the
    // position.
    return {screenToWorld(screen, 0), transform().forward()};
}

} // namespace kelvarra::engine
