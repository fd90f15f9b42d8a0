/*
 * Registers a body with the physics while it is enabled, and turns forces into changes of
 * velocity.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace kelvarra::engine {

void RigidBody::push(const glm::vec3& force) {
    // Zero mass would divide by zero, so such a body ignores forces.
    if (!kinematic && mass > 0) {
        velocity += force * Time::kPhysicsStep / mass;
    }
}

void RigidBody::OnEnable() {
    physics().add(*this);
}

void RigidBody::OnDisable() {
    physics().remove(*this);
}

} // namespace kelvarra::engine
