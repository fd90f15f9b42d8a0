#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/world/Component.h"

namespace kelvarra {

/// The falling ball of the three-body spell: it hides where it meets the ground and comes back above half a second
/// later, ready for the next drop.
class SanTiCollision : public engine::Component {
public:
    static constexpr float kHiddenSeconds = 0.5F;
    static constexpr float kRestHeight = 4;

    engine::Handle<engine::RigidBody> rb;

    void OnCreate() override;
    void OnTrigger(engine::Collider& other) override;
    void ShowBall();
};

} // namespace kelvarra
