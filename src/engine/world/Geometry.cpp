/*
 * Converts between Euler angles in degrees, quaternions and directions to look in. The two Euler
 * functions must agree on the order of turns, or a round trip would change the rotation.
 */
#include "engine/world/Geometry.h"

#include <cmath>

namespace kelvarra::engine {

glm::quat fromEulerDegrees(const glm::vec3& angles) {
    const glm::vec3 radians = glm::radians(angles);
    // The rightmost factor acts first, so the order of turns is read from right to left.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

glm::vec3 toEulerDegrees(const glm::quat& rotation) {
    constexpr float kLevelEnough = 1e-4F;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const glm::vec3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes all of it.
    const glm::vec3 radians = level > kLevelEnough
                                  ? glm::vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y))
                                  : glm::vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0);
    // atan2 gives angles from -180 to 180, so -90 becomes 270 and 90 goes through 450 back to 90.
    return glm::mod(glm::degrees(radians) + 360.0F, 360.0F);
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    constexpr float kNegligible = 1e-6F;
    if (glm::length(forward) < kNegligible) {
        return kNoRotation;
    }
    const glm::vec3 ahead = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, ahead);
    if (glm::length(right) < kNegligible) {
        // Here `forward` runs along `up`. When looking straight up, this takes the part of kRight
        // square to `ahead`, which is kRight itself.
        right = std::abs(ahead.y) > std::abs(ahead.x) ? glm::cross(ahead, glm::cross(kRight, ahead))
                                                      : glm::cross(kUp, ahead);
    }
    right = glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

} // namespace kelvarra::engine
