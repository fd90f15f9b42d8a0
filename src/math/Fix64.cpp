/*
 * Implements exact decimal text, rounding, the stepwise square root and the inverse trigonometric
 * functions of the fixed-point number. The angles build on one another: Atan2 reduces to Atan,
 * Atan to Asin, and Asin takes a root through Sqrt. An ArithmeticError raised on the way reaches
 * the first caller.
 */
#include "math/Fix64.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>

namespace kelvarra {

namespace {

constexpr Fix64 kHalfPi = Fix64::FromRaw(Fix64::Pi / 2);

// The step count is part of the result: changing it can change the last bits of a root.
int newtonStepsFor(Fix64 f) {
    if (f <= 100) {
        return 8;
    }
    return f <= 1000 ? 12 : 16;
}

/// The shortest text that reads back as the same double, with a capital exponent mark when there is one.
std::string asDouble(Fix64 value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.begin(), text.end(), static_cast<double>(value.raw()) / Fix64::ONE).ptr;
    std::replace(text.begin(), end, 'e', 'E');
    return {text.begin(), end};
}

} // namespace

std::string Fix64::ToString() const {
    const auto bits = static_cast<std::uint64_t>(m_rawValue);
    // Unsigned negation also handles the lowest 64-bit value, whose signed negation would
    // overflow.
    const std::uint64_t magnitude = m_rawValue < 0 ? 0 - bits : bits;
    std::string text = (m_rawValue < 0 ? "-" : "") + std::to_string(magnitude / ONE);
    std::uint64_t fraction = magnitude % ONE;
    if (fraction != 0) {
        text += '.';
    }
    // Each pass yields one digit, and a fraction of 4096ths ends after at most 12. Raw 6144 leaves
    // 2048, which gives the digit 5 and the text "1.5".
    for (; fraction != 0; fraction = fraction * 10 % ONE) {
        text += static_cast<char>('0' + fraction * 10 / ONE);
    }
    return text;
}

double Fix64::Round(Fix64 a) {
    // The shift rounds down for negatives too: -2.5 gives -3 and a fraction of one half, and the
    // odd -3 then moves up to -2.
    const std::int64_t below = a.raw() >> FRACTIONAL_PLACES;
    const std::int64_t fraction = a.raw() & (ONE - 1);
    const bool roundsUp = fraction > ONE / 2 || (fraction == ONE / 2 && below % 2 != 0);
    return static_cast<double>(roundsUp ? below + 1 : below);
}

int Fix64::RoundToInt(Fix64 a) {
    return saturate<int>(std::nearbyint(a.toFloat()));
}

Fix64 Fix64::sqrtByIteration(Fix64 f) {
    if (f < Zero) {
        throw ArithmeticError("sqrt error");
    }
    if (f == Zero) {
        return Zero;
    }
    // The sum is twice the estimate, hence the halving in each step and at the end. For 4 it
    // starts at 5, tries 2.5 and moves to about 4.1.
    Fix64 sum = f + One;
    for (int steps = newtonStepsFor(f); steps > 0; --steps) {
        const Fix64 root = FromRaw(sum.raw() >> 1);
        sum = f / root + root;
    }
    if (sum < Zero) {
        throw ArithmeticError("Overflow");
    }
    return FromRaw(sum.raw() >> 1);
}

Fix64 Fix64::Asin(Fix64 f) {
    const Fix64 a = Abs(f);
    if (a > One) {
        throw ArithmeticError("Bad Asin Input:" + asDouble(a));
    }
    // The terms cannot be merged: each is rounded on its own.
    const Fix64 factor = FromRaw(6433) - a * FromRaw(146) + a * FromRaw(35) + a * FromRaw(346) - a * FromRaw(877);
    // Works on the magnitude; the sign returns below. For 0 this is raw 6434 - 6433, so Asin(0) is
    // raw 1, not 0.
    const Fix64 angle = kHalfPi - Sqrt(One - a) * factor;
    return f < Zero ? -angle : angle;
}

Fix64 Fix64::Atan(Fix64 f) {
    return Asin(f / Sqrt(One + f * f));
}

Fix64 Fix64::Atan2(Fix64 y, Fix64 x) {
    if (x > Zero) {
        return Atan(y / x);
    }
    if (x < Zero) {
        const Fix64 angle = Atan(Abs(y / x));
        return y >= Zero ? PI - angle : angle - PI;
    }
    // On the vertical axis the sign of y picks plus or minus a quarter turn, and the origin gives
    // 0.
    return kHalfPi * y.CompareTo(Zero);
}

std::ostream& operator<<(std::ostream& out, Fix64 value) {
    return out << value.ToString();
}

} // namespace kelvarra
