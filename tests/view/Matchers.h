#pragma once

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace kelvarra::test {

/// A vector within a thousandth of `expected`.
MATCHER_P(IsNear, expected, "") {
    return glm::length(arg - expected) < 1e-3F;
}

} // namespace kelvarra::test
