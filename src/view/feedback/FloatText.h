#pragma once

#include "engine/world/Component.h"

#include <glm/vec3.hpp>

namespace kelvarra {

/// A pooled floating number. The template holds a rigid body on its root and the label "Canvas/Text".
class FloatText : public engine::Component {
public:
    static constexpr float kRiseTime = 0.8F;

    bool m_bFree = true;

    bool Free() const { return m_bFree; }
    /// Shows `damage` in decimal at the world point `position` and pops it out.
    void Fly(int damage, const glm::vec3& position);
    /// Parks the number off screen for its next use.
    void FlyEnd();
};

} // namespace kelvarra
