/*
 * Watches the height of one projectile and sends it its end once, at y = 0 or below.
 */
#include "view/bullets/LLAttackController.h"

#include "view/bullets/ProjectileMover.h"

namespace kelvarra {

void LLAttackController::OnFrame() {
    if (!go || go->transform().position().y > 0) {
        return;
    }
    if (auto* const mover = go->getComponent<ProjectileMover>()) {
        mover->OnEnd(glm::vec3(0));
    }
    // Letting go of it keeps the end from being sent again in the next frame.
    go = nullptr;
}

} // namespace kelvarra
