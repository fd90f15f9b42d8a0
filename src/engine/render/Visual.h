#pragma once

#include "engine/render/DrawList.h"
#include "engine/world/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <span>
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
    /// The camera's part of the target in pixels from the top left: x, y, width, height.
    glm::vec4 rect{};

    glm::vec2 toPixels(const glm::vec3& world) const;
};

/// Anything that draws itself in the world. Cameras ask every running visual whose object's layer they see.
class Visual : public Component {
public:
    Visual();
    ~Visual() override;
    Visual(const Visual&) = delete;
    Visual& operator=(const Visual&) = delete;

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Adds −1000 × z to the order, so that what stands farther away is drawn first.
    bool depthSorted = false;
    Color color = Color::white();
    Shader shader = Shader::Alpha;
    std::shared_ptr<Material> material;
    /// Drops a soft blob on the ground below it.
    bool castsShadow = false;
    /// Neither it nor its object moves or changes its look while it runs, as the ground and the scenery of a map: a
    /// camera view that keeps a picture of what stands still draws it once (see `CameraPart`).
    bool standsStill = false;
    /// This visual's own colour in place of its material's, leaving the shared material alone.
    std::optional<Color> colorOverride;

    /// Adds its triangles for one camera.
    virtual void draw(RenderContext& context) = 0;
    /// Where it may draw, for culling and for becoming visible; none means always drawn.
    virtual std::optional<Bounds> bounds() const { return std::nullopt; }
    /// The width of the shadow blob, in world units.
    virtual float shadowWidth() const { return 0.5F; }

    /// The key for a piece drawn at `world`, with depth sorting applied.
    SortKey sortKey(const RenderContext& context, const glm::vec3& world) const;
    /// The colour to draw with: the visual's, times its material's (or the override).
    Color tint() const;
    Shader effectiveShader() const;
    /// The material of this visual alone, which it draws with from now on: on the first call a copy of the shared one,
    /// or without one a material that draws as the visual does. Changing it leaves the shared material alone.
    Material& ownMaterial();

    /// In view of some camera in the last frame drawn.
    bool visible() const { return m_visible; }

    /// Every visual that exists, in the order they were made.
    static std::span<Visual* const> all();

private:
    friend class Renderer;

    std::shared_ptr<Material> m_ownMaterial;
    std::size_t m_index = 0;
    std::int64_t m_seenInFrame = -1;
    bool m_visible = false;
    /// A failure to draw is logged once.
    bool m_failed = false;
};

} // namespace kelvarra::engine
