/*
 * Hides the ball by layer when it touches the ground, halts its fall and brings it back at its
 * rest height after a short wait.
 */
#include "view/effects/SanTiCollision.h"

#include "app/services/GameUtility.h"
#include "engine/core/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/tween/Tweens.h"
#include "view/Layers.h"

namespace kelvarra {
void SanTiCollision::OnCreate() {
    rb = object().getComponent<engine::RigidBody>();
    if (rb) {
        rb->gravity = false;
    }
}

void SanTiCollision::OnTrigger(engine::Collider& other) {
    if (other.object().layer() != layers::kGround) {
        return;
    }
    GameUtility::SetLayer(object(), layers::kParked);
    // The drop ends at its target height.
    engine::service<engine::Tweens>().killOf(transform(), true);
    if (rb) {
        rb->gravity = false;
        rb->velocity = glm::vec3(0);
    }
    // Drops a ShowBall still pending from an earlier touch, so that a new touch starts the full
    // wait again.
    cancelCalls();
    callLater(kHiddenSeconds, [this] { ShowBall(); });
}

void SanTiCollision::ShowBall() {
    transform().setLocalPosition({0, kRestHeight, 0});
    GameUtility::SetLayer(object(), layers::kUnits);
}

} // namespace kelvarra
