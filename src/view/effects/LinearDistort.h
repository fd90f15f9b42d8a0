#pragma once

#include "engine/render/Material.h"
#include "engine/world/Component.h"

#include <memory>

namespace kelvarra {

/// Slides the picture of the projector beside it at a steady speed, as flowing ground does. The material is the
/// projector's shared one, so every projector that draws with it flows alike.
class LinearDistort : public engine::Component {
public:
    /// Repeats of the picture a second, across and down.
    float XSpeed = 0;
    float YSpeed = 0;
    /// The projector's material, taken at creation; none leaves the picture still.
    std::shared_ptr<engine::Material> Material;

    void OnCreate() override;
    void OnFrame() override;

    /// How far the picture has slid after `seconds` of scaled time at `speed`: the fractional part of their product,
    /// from 0 up to 1.
    static float slid(double seconds, float speed);
};

} // namespace kelvarra
