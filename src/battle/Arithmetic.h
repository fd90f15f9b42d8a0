#pragma once

#include "math/Wrapping.h"

namespace kelvarra {

/// A 32-bit sum that wraps: tables and packets may hold any number.
constexpr int wrappingSum(int a, int b) {
    return static_cast<int>(wrapping::add(a, b));
}

constexpr int wrappingDifference(int a, int b) {
    return static_cast<int>(wrapping::subtract(a, b));
}

} // namespace kelvarra
