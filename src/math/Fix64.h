#pragma once

#include "math/Wrapping.h"

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <stdexcept>
#include <string>

namespace kelvarra {

/// An argument outside the domain of a fixed-point function.
class ArithmeticError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

/// The simulation's number: a 64-bit integer that holds the value times 4096.
///
/// Every rounding here is part of the lockstep contract. Arithmetic wraps on overflow, products round toward minus
/// infinity, quotients toward zero, and dividing by zero gives zero. Integers convert implicitly; floating-point values
/// convert only explicitly, so that none slips into the simulation unseen.
class Fix64 {
public:
    static constexpr int FRACTIONAL_PLACES = 12;
    static constexpr std::int64_t ONE = std::int64_t{1} << FRACTIONAL_PLACES;
    static constexpr std::int64_t Pi = 12868;

    static const Fix64 Zero;
    static const Fix64 One;
    static const Fix64 PI;
    /// The two infinities are markers for "no value". Arithmetic treats them as the ordinary numbers that they are.
    static const Fix64 PositiveInfinity;
    static const Fix64 NegativeInfinity;
    static const Fix64 MaxValue;

    constexpr Fix64() = default;

    template <std::integral Integer>
    constexpr Fix64(Integer value) : m_rawValue(wrapping::multiply(static_cast<std::int64_t>(value), ONE)) {}

    /// Truncates toward zero. A value out of range saturates, and NaN gives zero.
    template <std::floating_point Real>
    constexpr explicit Fix64(Real value) : m_rawValue(saturate<std::int64_t>(static_cast<double>(value) * ONE)) {}

    static constexpr Fix64 FromRaw(std::int64_t raw) {
        Fix64 result;
        result.m_rawValue = raw;
        return result;
    }

    constexpr std::int64_t raw() const { return m_rawValue; }
    constexpr float toFloat() const { return static_cast<float>(m_rawValue) / ONE; }
    /// Truncates the single-precision value, so it is exact only for magnitudes below 4096.
    constexpr int toInt() const { return saturate<int>(toFloat()); }
    constexpr explicit operator float() const { return toFloat(); }
    constexpr explicit operator int() const { return toInt(); }
    /// The exact decimal value in plain notation, such as "-1.5" or "0.000244140625".
    std::string ToString() const;

    friend constexpr auto operator<=>(Fix64 a, Fix64 b) = default;
    constexpr int CompareTo(Fix64 other) const { return int{*this > other} - int{*this < other}; }

    friend constexpr Fix64 operator+(Fix64 a, Fix64 b) { return FromRaw(wrapping::add(a.raw(), b.raw())); }
    friend constexpr Fix64 operator-(Fix64 a, Fix64 b) { return FromRaw(wrapping::subtract(a.raw(), b.raw())); }
    friend constexpr Fix64 operator-(Fix64 a) { return Fix64{} - a; }
    friend constexpr Fix64 operator*(Fix64 a, Fix64 b) {
        return FromRaw(wrapping::multiply(a.raw(), b.raw()) >> FRACTIONAL_PLACES);
    }
    friend constexpr Fix64 operator/(Fix64 a, Fix64 b) {
        return FromRaw(wrapping::divide(wrapping::multiply(a.raw(), ONE), b.raw()));
    }
    constexpr Fix64& operator+=(Fix64 other) { return *this = *this + other; }
    constexpr Fix64& operator-=(Fix64 other) { return *this = *this - other; }
    constexpr Fix64& operator*=(Fix64 other) { return *this = *this * other; }
    constexpr Fix64& operator/=(Fix64 other) { return *this = *this / other; }

    static constexpr Fix64 Abs(Fix64 a) { return a.raw() < 0 ? -a : a; }
    static constexpr Fix64 Max(Fix64 a, Fix64 b) { return a < b ? b : a; }
    static constexpr Fix64 Min(Fix64 a, Fix64 b) { return b < a ? b : a; }
    static constexpr Fix64 Floor(Fix64 a) { return FromRaw(a.raw() & -ONE); }
    static constexpr Fix64 Ceiling(Fix64 a) { return Floor(a + FromRaw(ONE - 1)); }
    static constexpr int FloorToInt(Fix64 a) { return Floor(a).toInt(); }
    static constexpr int CeilToInt(Fix64 a) { return Ceiling(a).toInt(); }
    /// Rounds to the nearest integer, halves to the even neighbour.
    static double Round(Fix64 a);
    /// Rounds the single-precision value to the nearest integer, halves to the even neighbour.
    static int RoundToInt(Fix64 a);

    static constexpr bool IsPositiveInfinity(Fix64 a) { return a.raw() == kInfinityRaw; }
    static constexpr bool IsNegativeInfinity(Fix64 a) { return a.raw() == -kInfinityRaw; }
    static constexpr bool IsInfinity(Fix64 a) { return IsPositiveInfinity(a) || IsNegativeInfinity(a); }

    /// The bits of `sqrtByIteration`, found much faster. Throws ArithmeticError for a negative or huge argument.
    static Fix64 Sqrt(Fix64 f);
    /// The definition of the square root that all clients share: a fixed number of Newton steps.
    static Fix64 sqrtByIteration(Fix64 f);
    /// In radians, off by up to about 0.01. Throws ArithmeticError outside [-1, 1].
    static Fix64 Asin(Fix64 f);
    static Fix64 Atan(Fix64 f);
    static Fix64 Atan2(Fix64 y, Fix64 x);

private:
    static constexpr std::int64_t kInfinityRaw = 0xFFFFF000000;

    /// Casting an out-of-range value is undefined, and processors disagree on it; this saturates as Arm does.
    template <std::signed_integral Integer>
    static constexpr Integer saturate(double value) {
        using Limits = std::numeric_limits<Integer>;
        constexpr auto kLowest = static_cast<double>(Limits::min());
        if (value > kLowest && value < -kLowest) {
            return static_cast<Integer>(value);
        }
        if (value > 0) {
            return Limits::max();
        }
        return value < 0 ? Limits::min() : 0;
    }

    std::int64_t m_rawValue = 0;
};

inline constexpr Fix64 Fix64::Zero{};
inline constexpr Fix64 Fix64::One = FromRaw(ONE);
inline constexpr Fix64 Fix64::PI = FromRaw(Pi);
inline constexpr Fix64 Fix64::PositiveInfinity = FromRaw(kInfinityRaw);
inline constexpr Fix64 Fix64::NegativeInfinity = FromRaw(-kInfinityRaw);
inline constexpr Fix64 Fix64::MaxValue = FromRaw(std::numeric_limits<std::int64_t>::max());

inline Fix64 Fix64::Sqrt(Fix64 f) {
    // Below 2^32 the iteration has settled on the root rounded down, which a double finds exactly. The exception is a
    // radicand one short of a perfect square: there the iteration alternates between two values.
    if (static_cast<std::uint64_t>(f.raw()) >> 32 == 0) {
        const std::int64_t radicand = f.raw() * ONE;
        const auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(radicand)));
        if (root * (root + 2) != radicand) {
            return FromRaw(root);
        }
    }
    return sqrtByIteration(f);
}

std::ostream& operator<<(std::ostream& out, Fix64 value);

} // namespace kelvarra
