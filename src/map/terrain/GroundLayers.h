#pragma once

#include "engine/physics/Physics.h"

#include <optional>

namespace kelvarra {

/// The scene layer of the ground.
inline constexpr int kGroundLayer = 9;
/// The layer of surfaces that count as level ground, whatever their slope.
inline constexpr int kLevelGroundLayer = 10;

/// What lies on `layers` at most 20 units straight below `origin`.
std::optional<engine::RayHit> castDown(const glm::vec3& origin, engine::LayerMask layers);

} // namespace kelvarra
