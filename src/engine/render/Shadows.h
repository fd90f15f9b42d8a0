#pragma once

#include "engine/render/Visual.h"

namespace kelvarra::engine {

class Pictures;

/// The scene's sun: the last one enabled. Ground shadows lean along its forward direction.
class Sunlight final : public Component {
public:
    /// The opacity of a shadow's middle.
    float shadowStrength = 0.35F;

    void OnEnable() override;
    void OnDisable() override;

    /// The sun in force, or null.
    static Sunlight* current();
};

/// Soft blobs on the ground below the visuals that cast shadows, in the `Shadows` layer.
class GroundShadows {
public:
    static constexpr float kDefaultStrength = 0.35F;
    /// How long a blob is from front to back, for its width.
    static constexpr float kDepthRatio = 0.45F;

    /// Adds the blob of `visual` at the height of the ground, y = 0.
    static void add(const Visual& visual, RenderContext& context);
    /// Where the middle of the shadow of something standing at `foot` lies.
    static glm::vec3 centreFor(const glm::vec3& foot, float width);
};

} // namespace kelvarra::engine
