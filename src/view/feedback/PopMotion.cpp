/*
 * Starts a label's pop from two independent parts, a scale tween that the caller gets back and a
 * single push on the rigid body.
 */
#include "view/feedback/PopMotion.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Object.h"

namespace kelvarra {
namespace {

constexpr float kStartScale = 0.5F;
constexpr float kPushStrength = 200;

} // namespace

engine::TweenHandle popMotion(engine::Object& label, float riseTime) {
    // One draw a statement, in this order.
    const float sideways = engine::random::between(-0.3F, 0.3F);
    const float upward = engine::random::between(1, 1.1F);
    const float away = engine::random::between(-0.1F, 0.4F);
    // The tween is given only its end value, so the starting size must be in place first.
    label.transform().setLocalScale(glm::vec3(kStartScale));
    engine::TweenHandle growth = engine::service<engine::Tweens>().scale(label.transform(), glm::vec3(1), riseTime);
    growth->setEase(engine::Ease::OutQuad);
    if (auto* const body = label.getComponent<engine::RigidBody>()) {
        // That makes 200 to 220 upward, up to 60 to either side and -20 to 80 along z; a label
        // without a body only grows.
        body->push(glm::vec3(sideways, upward, away) * kPushStrength);
    }
    return growth;
}

} // namespace kelvarra
