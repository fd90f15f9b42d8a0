#pragma once

#include "engine/render/Visual.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace kelvarra::engine {

class PictureAsset;

/// A band through world points that always faces the camera, its width going from `startWidth` to `endWidth`; its
/// picture runs along it once, or as its material lays it. A material's noise is added over it, laid as the material
/// says.
class LineVisual final : public Visual {
public:
    std::vector<glm::vec3> points;
    float startWidth = 0.1F;
    float endWidth = 0.1F;
    std::shared_ptr<PictureAsset> picture;

    void draw(RenderContext& context) override;
    std::optional<Bounds> bounds() const override;
};

/// Arrows that move along world points, to show a route: each `size` long, `spacing` apart, `speed` units a second.
class RouteArrow final : public Visual {
public:
    std::vector<glm::vec3> points;
    /// Points right.
    std::shared_ptr<PictureAsset> picture;
    float size = 0.5F;
    float spacing = 0.6F;
    float speed = 1;

    void OnFrame() override;
    void draw(RenderContext& context) override;
    std::optional<Bounds> bounds() const override;

private:
    float m_travelled = 0;
};

/// A box around points, widened by `margin` on every side; none for no points.
std::optional<Bounds> boundsOf(const std::vector<glm::vec3>& points, float margin);

} // namespace kelvarra::engine
