#pragma once

#include "engine/render/Visual.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace kelvarra::engine {

class PictureAsset;

/// A picture in its object's x-y plane at its native size (100 interface units to a world unit) times the object's
/// scale, or facing the camera.
class SpriteVisual final : public Visual {
public:
    std::shared_ptr<PictureAsset> picture;
    /// The point of the picture at the object's origin, as fractions from its bottom left.
    glm::vec2 pivot{0.5F, 0.5F};
    bool flipX = false;
    /// Turns to lie in the camera's plane, whatever the object's rotation.
    bool facesCamera = false;
    /// The shadow blob's width, as a fraction of the picture's.
    float shadowSize = 1;

    void draw(RenderContext& context) override;
    std::optional<Bounds> bounds() const override;
    float shadowWidth() const override;

    /// World units across and up, with the object's scale.
    glm::vec2 worldSize() const;

private:
    /// The corners clockwise from the top left, with the axes of the camera when it faces it.
    void corners(const glm::vec3& right, const glm::vec3& up, glm::vec3 (&out)[4]) const;

    /// The native size of the picture last shown, in world units, kept to spare a look-up each frame.
    mutable const PictureAsset* m_measured = nullptr;
    mutable glm::vec2 m_nativeSize{};
};

/// Shows its pictures one after another on the `SpriteVisual` beside it.
class SpriteFlipbook final : public Component {
public:
    std::vector<std::shared_ptr<PictureAsset>> frames;
    float framesPerSecond = 12;
    bool loop = true;

    void OnEnable() override;
    void OnFrame() override;

    /// The frame shown now.
    std::size_t frameIndex() const;

private:
    void show();

    float m_time = 0;
};

} // namespace kelvarra::engine
