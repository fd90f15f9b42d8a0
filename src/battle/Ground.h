#pragma once

#include <glm/vec3.hpp>

#include <optional>

namespace kelvarra {

/// How far above a point the search for the ground starts: for objects that move, and for those that stand.
inline constexpr float kHighProbe = 20;
inline constexpr float kLowProbe = 10;

/// The height of the ground below the point `lift` above `point`; none when there is no ground within 20 units.
std::optional<float> groundHeight(const glm::vec3& point, float lift);

} // namespace kelvarra
