#pragma once

#include "engine/render/Visual.h"

#include <memory>

namespace kelvarra::engine {

class PictureAsset;

/// Lays its picture on the level ground below its object, turned with the object about the vertical, the picture's
/// top away from the viewer, as its material lays it; drawn in `GroundLayer`. All ground outside the picture may take
/// the `surround` colour.
class GroundProjector final : public Visual {
public:
    GroundProjector();

    std::shared_ptr<PictureAsset> picture;
    /// Half the depth (along z) covered, in world units.
    float orthographicSize = 1;
    /// Width over depth.
    float aspectRatio = 1;
    /// The height of the ground it lies on.
    float groundHeight = 0;
    /// Multiplies the size by the object's x scale.
    bool sizeFromScale = false;
    /// Lays only the ellipse inside the covered rectangle, as a round mark on the ground does.
    bool round = false;
    /// Clear: the ground around stays as it is. It frames the rectangle, round or not.
    Color surround = Color::clear();

    void draw(RenderContext& context) override;
    std::optional<Bounds> bounds() const override;

    /// Half the width and half the depth covered.
    glm::vec2 halfSize() const;
};

} // namespace kelvarra::engine
