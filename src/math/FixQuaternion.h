#pragma once

#include "math/FixVector3.h"

namespace kelvarra {

struct FixQuaternion {
    Fix64 x;
    Fix64 y;
    Fix64 z;
    Fix64 w;

    friend constexpr bool operator==(const FixQuaternion& a, const FixQuaternion& b) = default;
};

/// Rotates `v` by `q`.
FixVector3 operator*(const FixQuaternion& q, const FixVector3& v);

struct QuaternionUtils {
    /// The rotation about the vertical axis, clockwise seen from above, by `angle` degrees rounded away from zero to a
    /// whole number. Throws std::out_of_range beyond a full turn either way.
    static FixQuaternion AngleAxisByUp(Fix64 angle);
};

} // namespace kelvarra
