#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// x points right, y up and z away from the viewer.
namespace kelvarra::engine {

inline constexpr glm::vec3 kRight{1, 0, 0};
inline constexpr glm::vec3 kUp{0, 1, 0};
inline constexpr glm::vec3 kForward{0, 0, 1};
inline constexpr glm::quat kNoRotation{1, 0, 0, 0};

struct Ray {
    glm::vec3 origin{};
    glm::vec3 direction = kForward;

    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

/// Turns about z, then x, then y. A positive x pitches forward down; a positive y turns forward to the right.
glm::quat fromEulerDegrees(const glm::vec3& angles);

/// The inverse of `fromEulerDegrees`, each angle in [0, 360).
glm::vec3 toEulerDegrees(const glm::quat& rotation);

/// The rotation that turns `kForward` to `forward` and keeps the top toward `up`; none for a zero vector.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);

} // namespace kelvarra::engine
