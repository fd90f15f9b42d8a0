#pragma once

#include "engine/core/Handle.h"
#include "engine/world/Component.h"
#include "engine/world/Routine.h"

namespace kelvarra {

namespace engine {
class Object;
}

/// The fly-in of a drawn card, back first, and its turn to the front. On the card root of the card template.
class CardTurn : public engine::Component {
public:
    static constexpr float kFlyIn = 0.5F;
    static constexpr int kTurnSteps = 60;
    static constexpr float kStepDegrees = 3;
    static constexpr float kStepWait = 0.01F;

    /// Set in the template.
    engine::Handle<engine::Object> back;
    engine::Handle<engine::Object> front;
    bool m_bBackIsActive = false;

    void StartFlip();
    /// Shows the other face.
    void Flip();
    void CardTurnCompleted();

private:
    static engine::Routine CalculateFlip(engine::Handle<CardTurn> self);
};

} // namespace kelvarra
