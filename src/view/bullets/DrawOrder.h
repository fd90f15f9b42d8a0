#pragma once

#include "engine/world/Object.h"

#include <cmath>

namespace kelvarra {

/// The sorting order of what stands at world depth `z`: nearer things are drawn later.
inline int depthOrder(float z) {
    return static_cast<int>(std::trunc(z * -1000));
}

/// The order of what must show over a unit at the depth of `object`.
inline int orderAbove(const engine::Object& object) {
    return depthOrder(object.transform().position().z) + 1;
}

} // namespace kelvarra
