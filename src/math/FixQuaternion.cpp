/*
 * Rotates vectors by quaternions and supplies rotations about the vertical axis. The yaw table is
 * built at compile time from stored integer sines, so no trigonometric function runs.
 * AngleAxisByUp picks a row by whole degrees and flips it for the other direction; the product
 * operator applies the result to a vector.
 */
#include "math/FixQuaternion.h"

#include <array>

namespace kelvarra {

namespace {

constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;

/// Raw sines of 0, 0.5, 1 ... 90 degrees, truncated. A table, since std::sin differs between platforms.
constexpr std::array<std::int16_t, kHalfTurn + 1> kHalfDegreeSines = {
    0,    35,   71,   107,  142,  178,  214,  250,  285,  321,  356,  392,  428,  463,  499,  534,  570,  605,  640,
    676,  711,  746,  781,  816,  851,  886,  921,  956,  990,  1025, 1060, 1094, 1129, 1163, 1197, 1231, 1265, 1299,
    1333, 1367, 1400, 1434, 1467, 1501, 1534, 1567, 1600, 1633, 1665, 1698, 1731, 1763, 1795, 1827, 1859, 1891, 1922,
    1954, 1985, 2016, 2048, 2078, 2109, 2140, 2170, 2200, 2230, 2260, 2290, 2319, 2349, 2378, 2407, 2436, 2465, 2493,
    2521, 2549, 2577, 2605, 2632, 2660, 2687, 2714, 2740, 2767, 2793, 2819, 2845, 2870, 2896, 2921, 2946, 2971, 2995,
    3019, 3043, 3067, 3091, 3114, 3137, 3160, 3183, 3205, 3227, 3249, 3271, 3292, 3313, 3334, 3355, 3375, 3395, 3415,
    3435, 3454, 3473, 3492, 3510, 3529, 3547, 3564, 3582, 3599, 3616, 3633, 3649, 3665, 3681, 3696, 3712, 3727, 3741,
    3756, 3770, 3784, 3797, 3810, 3823, 3836, 3848, 3861, 3872, 3884, 3895, 3906, 3917, 3927, 3937, 3947, 3956, 3965,
    3974, 3982, 3991, 3998, 4006, 4013, 4020, 4027, 4033, 4039, 4045, 4051, 4056, 4060, 4065, 4069, 4073, 4077, 4080,
    4083, 4086, 4088, 4090, 4092, 4093, 4094, 4095, 4095, 4096};

// The argument counts half degrees from 0 to 360. Past 90 degrees the sine mirrors: 240, which is
// 120 degrees, reads entry 120, the sine of 60 degrees.
constexpr Fix64 sineOfHalf(int degrees) {
    return Fix64::FromRaw(kHalfDegreeSines[degrees <= kHalfTurn ? degrees : kFullTurn - degrees]);
}

// Shifts the sine by a quarter turn and is negative past 90 degrees: 240 gives minus entry 60, raw
// -2048, the cosine of 120 degrees.
constexpr Fix64 cosineOfHalf(int degrees) {
    return degrees <= kHalfTurn ? sineOfHalf(kHalfTurn - degrees) : -sineOfHalf(degrees - kHalfTurn);
}

// The index is the yaw in whole degrees. A quaternion holds the sine and cosine of half its angle,
// so the same number serves as a count of half degrees: row 90 has raw 2896 in both y and w.
constexpr auto kYawRotations = [] {
    std::array<FixQuaternion, kFullTurn + 1> rows{};
    for (int degrees = 0; degrees <= kFullTurn; ++degrees) {
        rows[degrees] = {0, sineOfHalf(degrees), 0, cosineOfHalf(degrees)};
    }
    // Three entries are one step off the truncated value on every client, so they must be here too.
    rows[69].y = Fix64::FromRaw(2320);
    rows[120].w = Fix64::FromRaw(2047);
    rows[249].w = Fix64::FromRaw(-2320);
    return rows;
}();

} // namespace

// Multiplies out the rotation matrix, which assumes a quaternion of unit length. Each product is
// rounded, so regrouping the factors can change the last bits. With the 90 degree yaw, (0, 0, 1)
// becomes raw (4095, 0, 1), almost exactly +x.
FixVector3 operator*(const FixQuaternion& q, const FixVector3& v) {
    const Fix64 x2 = q.x + q.x;
    const Fix64 y2 = q.y + q.y;
    const Fix64 z2 = q.z + q.z;
    const FixVector3 square{x2 * q.x, y2 * q.y, z2 * q.z};
    const FixVector3 withW{x2 * q.w, y2 * q.w, z2 * q.w};
    const Fix64 xy = y2 * q.x;
    const Fix64 xz = z2 * q.x;
    const Fix64 yz = z2 * q.y;
    return {(Fix64::One - square.y - square.z) * v.x + (xy - withW.z) * v.y + (xz + withW.y) * v.z,
            (xy + withW.z) * v.x + (Fix64::One - square.x - square.z) * v.y + (yz - withW.x) * v.z,
            (xz - withW.y) * v.x + (yz + withW.x) * v.y + (Fix64::One - square.x - square.y) * v.z};
}

FixQuaternion QuaternionUtils::AngleAxisByUp(Fix64 angle) {
    // Guards the lookup below, whose last row is 360.
    if (angle > kFullTurn || angle < -kFullTurn) {
        throw std::out_of_range("a yaw of " + angle.ToString() + " degrees is more than a full turn");
    }
    // The magnitude is rounded up, so 30.25 and -30.25 both take row 31.
    FixQuaternion rotation = kYawRotations[Fix64::CeilToInt(Fix64::Abs(angle))];
    if (angle <= Fix64::Zero) {
        // Negating y alone reverses the turn. At angle 0 it changes nothing, because y is 0 there.
        rotation.y = -rotation.y;
    }
    return rotation;
}

} // namespace kelvarra
