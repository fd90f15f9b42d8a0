/*
 * Shows a number that pops out and is then parked for reuse. Fly marks it busy, hands its body to
 * physics and starts the motion, whose end calls FlyEnd to park and free it.
 */
#include "view/feedback/FloatText.h"

#include "app/services/GameConfig.h"
#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Object.h"
#include "view/feedback/Labels.h"
#include "view/feedback/PopMotion.h"

#include <string>

namespace kelvarra {

void FloatText::Fly(int damage, const glm::vec3& position) {
    m_bFree = false;
    engine::service<engine::Tweens>().killOf(transform());
    transform().setPosition(position);
    setLabel(object(), "Canvas/Text", std::to_string(damage));
    if (auto* const body = object().getComponent<engine::RigidBody>()) {
        body->kinematic = false;
        // A reused body would otherwise start with the speed it had at the end of its last flight.
        body->velocity = glm::vec3(0);
    }
    const engine::Handle<FloatText> self = *this;
    popMotion(object(), kRiseTime)->setOnComplete([self] {
        if (self) {
            self->FlyEnd();
        }
    });
}

void FloatText::FlyEnd() {
    transform().setPosition(GameConfig::InvalidPosition);
    m_bFree = true;
    if (auto* const body = object().getComponent<engine::RigidBody>()) {
        body->kinematic = true;
    }
}

} // namespace kelvarra
