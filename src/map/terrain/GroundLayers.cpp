/*
 * Fixes the direction and length of the terrain's downward ray casts, leaving the layers to the
 * caller.
 */
#include "map/terrain/GroundLayers.h"

#include "engine/core/Engine.h"

namespace kelvarra {

std::optional<engine::RayHit> castDown(const glm::vec3& origin, engine::LayerMask layers) {
    constexpr float kLength = 20;
    return engine::physics().raycast({origin, -engine::kUp}, kLength, layers);
}

} // namespace kelvarra
