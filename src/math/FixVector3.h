/*
 * Holds the simulation's three-part fixed-point vector and its arithmetic. Sums, lengths and
 * scaling by a Fix64 go through Fix64's own operators, while scaling by an integer works on the
 * raw values through mapRaw and the wrapping functions. Floating-point numbers enter only through
 * explicit constructors and leave through ToVector3.
 */
#pragma once

#include "math/Fix64.h"
#include "math/FixVector2.h"

#include <glm/vec3.hpp>

namespace kelvarra {

/// A position or direction of the simulation. The ground is the x-z plane and y is the height.
struct FixVector3 {
    Fix64 x;
    Fix64 y;
    Fix64 z;

    static const FixVector3 Zero;
    static const FixVector3 right;
    static const FixVector3 forward;
    /// The marker for "no position".
    static const FixVector3 Infinity;

    constexpr FixVector3() = default;
    constexpr FixVector3(Fix64 xValue, Fix64 yValue, Fix64 zValue) : x(xValue), y(yValue), z(zValue) {}
    // Being limited to floating-point types, this leaves integer triples such as {1, 0, 0} to the
    // Fix64 constructor. The three arguments must share one type, or deduction fails.
    template <std::floating_point Real>
    constexpr explicit FixVector3(Real xValue, Real yValue, Real zValue) : x(xValue), y(yValue), z(zValue) {}
    explicit FixVector3(const glm::vec3& v) : FixVector3(v.x, v.y, v.z) {}

    glm::vec3 ToVector3() const { return {x.toFloat(), y.toFloat(), z.toFloat()}; }
    /// The projection on the ground.
    constexpr FixVector2 ground() const { return {x, z}; }
    // Drops the height, so a caller has to ask for it explicitly.
    constexpr explicit operator FixVector2() const { return ground(); }
    std::string ToString() const;

    friend constexpr bool operator==(const FixVector3& a, const FixVector3& b) = default;
    friend constexpr FixVector3 operator+(const FixVector3& a, const FixVector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr FixVector3 operator-(const FixVector3& a, const FixVector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr FixVector3 operator*(const FixVector3& a, Fix64 d) { return {a.x * d, a.y * d, a.z * d}; }
    // Multiplies the raw values directly, with no fixed-point rescaling: raw 5 times 3 is raw 15.
    // An overflow wraps.
    friend constexpr FixVector3 operator*(const FixVector3& a, std::integral auto n) {
        return a.mapRaw(wrapping::multiply, n);
    }
    // Truncates each raw value toward zero, so raw -7 divided by 2 is raw -3. Dividing by zero
    // gives the zero vector.
    friend constexpr FixVector3 operator/(const FixVector3& a, std::integral auto n) {
        return a.mapRaw(wrapping::divide, n);
    }
    constexpr FixVector3& operator+=(const FixVector3& other) { return *this = *this + other; }
    constexpr FixVector3& operator-=(const FixVector3& other) { return *this = *this - other; }

    static constexpr Fix64 SqrMagnitude(const FixVector3& a) { return a.x * a.x + a.y * a.y + a.z * a.z; }
    static Fix64 Magnitude(const FixVector3& a) { return Fix64::Sqrt(SqrMagnitude(a)); }
    static Fix64 Distance(const FixVector3& a, const FixVector3& b) { return Magnitude(a - b); }

    /// Scales to nearly length one. A vector whose squared length rounds to zero stays as it is.
    void Normalize() { *this = GetNormalized(); }
    FixVector3 GetNormalized() const {
        // The zero test keeps the reciprocal below from dividing by zero. For (3, 0, 4) the square
        // is 25 and each component is multiplied by about 1/5, giving roughly (0.6, 0, 0.8).
        const Fix64 square = SqrMagnitude(*this);
        return square == Fix64::Zero ? *this : *this * (Fix64::One / Fix64::Sqrt(square));
    }

    // One infinite component is enough here, whereas == with Infinity needs all three to match.
    static constexpr bool IsInfinity(const FixVector3& v) {
        return Fix64::IsInfinity(v.x) || Fix64::IsInfinity(v.y) || Fix64::IsInfinity(v.z);
    }

    /// The distance on the ground from `point` to the infinite line through the other two; zero if those coincide.
    static Fix64 distancePoint2Line(const FixVector3& point, const FixVector3& linePoint1,
                                    const FixVector3& linePoint2);

private:
    // Applies one wrapping operation to each raw component, so multiplication and division share
    // the same path.
    constexpr FixVector3 mapRaw(std::int64_t (*operation)(std::int64_t, std::int64_t), std::int64_t n) const {
        return {Fix64::FromRaw(operation(x.raw(), n)), Fix64::FromRaw(operation(y.raw(), n)),
                Fix64::FromRaw(operation(z.raw(), n))};
    }
};

// The constants are defined after the class because its type is still incomplete inside its own
// body.
inline constexpr FixVector3 FixVector3::Zero{};
inline constexpr FixVector3 FixVector3::right{1, 0, 0};
inline constexpr FixVector3 FixVector3::forward{0, 0, 1};
inline constexpr FixVector3 FixVector3::Infinity{Fix64::NegativeInfinity, Fix64::NegativeInfinity,
                                                 Fix64::NegativeInfinity};

std::ostream& operator<<(std::ostream& out, const FixVector3& value);

} // namespace kelvarra
