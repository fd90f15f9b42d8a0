/*
 * Flies a card to its resting place back first, then turns its root about the vertical and swaps
 * the faces midway. StartFlip sets the opening pose and schedules CardTurnCompleted for the end of
 * the flight, which starts the CalculateFlip routine; that calls Flip once.
 */
#include "scene/hand/CardTurn.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Object.h"
#include "scene/hand/HandLayout.h"

#include <glm/gtc/quaternion.hpp>

namespace kelvarra {
namespace {

constexpr float kHalfTurn = 180;
constexpr int kFaceChangeStep = 30;

glm::quat aboutVertical(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

} // namespace

void CardTurn::StartFlip() {
    transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    if (front) {
        front->setActive(false);
        // The front is mounted back to front, so it reads the right way round once the root itself
        // has turned over.
        front->transform().setLocalRotation(aboutVertical(kHalfTurn));
    }
    if (back) {
        back->setActive(true);
        back->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    }
    m_bBackIsActive = true;
    engine::service<engine::Tweens>()
        .localMove(transform(), hand::kRootPosition, kFlyIn)
        ->setEase(engine::Ease::OutQuint);
    callLater(kFlyIn, [this] { CardTurnCompleted(); });
}

void CardTurn::CardTurnCompleted() {
    startRoutine(CalculateFlip(this));
}

engine::Routine CardTurn::CalculateFlip(engine::Handle<CardTurn> self) {
    for (int i = 0; i < kTurnSteps; ++i) {
        co_await engine::seconds(kStepWait);
        self->transform().setLocalRotation(aboutVertical(kStepDegrees * static_cast<float>(i)));
        // Step 30 is 30 * 3 = 90 degrees, where the card is edge-on and the swap of faces does not
        // show.
        if (i == kFaceChangeStep) {
            self->Flip();
        }
    }
}

void CardTurn::Flip() {
    if (front) {
        front->setActive(m_bBackIsActive);
    }
    if (back) {
        back->setActive(!m_bBackIsActive);
    }
    m_bBackIsActive = !m_bBackIsActive;
}

} // namespace kelvarra
