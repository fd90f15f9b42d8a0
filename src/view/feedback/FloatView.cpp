/*
 * Bobs the object around oldPos on a cosine that advances by perRadian each frame.
 */
#include "view/feedback/FloatView.h"

#include "engine/world/Transform.h"

#include <cmath>

namespace kelvarra {

void FloatView::OnFrame() {
    radian += perRadian;
    transform().setLocalPosition(oldPos + glm::vec3(0, std::cos(radian) * radius, 0));
}

} // namespace kelvarra
