/*
 * Finds the ground by casting down onto the ground layer alone, so nothing on another layer can
 * pass for ground.
 */
#include "battle/Ground.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "map/terrain/GroundLayers.h"

namespace kelvarra {

std::optional<float> groundHeight(const glm::vec3& point, float lift) {
    // Without an engine there is no physics to ask, and the answer is the same as for no ground.
    if (!engine::Engine::exists()) {
        return std::nullopt;
    }
    const auto hit = castDown(point + glm::vec3(0, lift, 0), engine::LayerMask{1} << kGroundLayer);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

} // namespace kelvarra
