/*
 * Sets the picture's offset from the clock in each frame instead of adding to it, so the slide
 * does not depend on the frame rate.
 */
#include "view/effects/LinearDistort.h"

#include "engine/core/Engine.h"
#include "engine/render/GroundProjector.h"
#include "engine/world/Object.h"

#include <cmath>

namespace kelvarra {

void LinearDistort::OnCreate() {
    if (const auto* const projector = object().getComponent<engine::GroundProjector>()) {
        Material = projector->material;
    }
}

void LinearDistort::OnFrame() {
    if (!Material) {
        return;
    }
    const double now = engine::frameTime().now();
    Material->pictureLayout.offset = {slid(now, XSpeed), slid(now, YSpeed)};
}

float LinearDistort::slid(double seconds, float speed) {
    const double travelled = seconds * speed;
    // Rounding down keeps the part positive for negative speeds too: 3 seconds at -0.25 give
    // -0.75, and -0.75 + 1 = 0.25.
    const auto part = static_cast<float>(travelled - std::floor(travelled));
    // A part just below 1 may round up to it in single precision.
    return part < 1 ? part : 0;
}

} // namespace kelvarra
