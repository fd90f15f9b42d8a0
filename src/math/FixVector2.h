#pragma once

#include "math/Fix64.h"

namespace kelvarra {

/// A pair of numbers: a point on the ground (x, z), a grid coordinate, or a polar coordinate (distance, degrees).
struct FixVector2 {
    Fix64 x;
    Fix64 y;

    static const FixVector2 Zero;

    constexpr FixVector2() = default;
    constexpr FixVector2(Fix64 first, Fix64 second) : x(first), y(second) {}

    friend constexpr bool operator==(FixVector2 a, FixVector2 b) = default;
    friend constexpr FixVector2 operator-(FixVector2 a, FixVector2 b) { return {a.x - b.x, a.y - b.y}; }

    static constexpr Fix64 SqrMagnitude(FixVector2 a) { return a.x * a.x + a.y * a.y; }
    static Fix64 Magnitude(FixVector2 a) { return Fix64::Sqrt(SqrMagnitude(a)); }
    static Fix64 Distance(FixVector2 a, FixVector2 b) { return Magnitude(a - b); }
};

inline constexpr FixVector2 FixVector2::Zero{};

} // namespace kelvarra
