#pragma once

#include "engine/render/DrawList.h"
#include "engine/world/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace kelvarra::engine {

class Camera;
class Material;
class Pictures;

/// A box in world units.
struct Bounds {
    glm::vec3 min{};
    glm::vec3 max{};
};

/// What a visual needs to put itself on one camera's list.
struct RenderContext {
    DrawList& list;
    Pictures& pictures;
    const Camera& camera;
    /// From world units to pixels of the target, y down, with depth in z (larger is farther).
    glm::mat4 worldToPixels;
    /// How many pixels one world unit covers on screen.
    float pixelsPerUnit = 1;
    std::uint8_t pass = 0;

    glm::vec2 toPixels(const glm::vec3& world) const;
};

/// Anything that draws itself in the world. Cameras ask every running visual whose object's layer they see.
class Visual : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Adds −1000 × z to the order, so that what stands farther away is drawn first.
    bool depthSorted = false;
    Color color = Color::white();
    Shader shader = Shader::Alpha;
    std::shared_ptr<Material> material;
    /// Drops a soft blob on the ground below it.
    bool castsShadow = false;

    /// Adds its triangles for one camera.
    virtual void draw(RenderContext& context) = 0;
    /// Where it may draw, for culling and for becoming visible; none means always drawn.
    virtual std::optional<Bounds> bounds() const { return std::nullopt; }
    /// The width of the shadow blob, in world units.
    virtual float shadowWidth() const { return 0.5F; }

    /// The key for a piece drawn at `world`, with depth sorting applied.
    SortKey sortKey(const RenderContext& context, const glm::vec3& world) const;
    /// The colour to draw with: the visual's, times its material's.
    Color tint() const;
    Shader effectiveShader() const;
};

} // namespace kelvarra::engine
