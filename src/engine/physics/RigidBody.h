#pragma once

#include "engine/world/Component.h"
#include "engine/world/Geometry.h"

namespace kelvarra::engine {

/// Moves its object at each physics step, and makes the object's colliders report contacts. Bodies do not spin or
/// bounce.
class RigidBody final : public Component {
public:
    float mass = 1;
    /// World units a second.
    glm::vec3 velocity{0};
    bool gravity = true;
    /// A kinematic body is moved by others only.
    bool kinematic = false;
    /// Also looks for contacts along the way of each step, so that a fast body cannot pass through a thin collider.
    bool speculative = false;

    /// Lets `force` act for one physics step. A kinematic body ignores it.
    void push(const glm::vec3& force);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace kelvarra::engine
