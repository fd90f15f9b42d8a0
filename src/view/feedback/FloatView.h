#pragma once

#include "engine/world/Component.h"

#include <glm/vec3.hpp>

namespace kelvarra {

/// Bobs its object up and down about its parent's origin: `oldPos` is zero from creation, whatever the template says.
class FloatView : public engine::Component {
public:
    float radian = 0;
    /// Radians a frame.
    float perRadian = 0.03F;
    float radius = 0.3F;
    glm::vec3 oldPos{0};

    void OnCreate() override { oldPos = glm::vec3(0); }
    void OnFrame() override;
};

} // namespace kelvarra
