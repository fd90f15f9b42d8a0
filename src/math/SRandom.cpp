/*
 * Steps one shared 64-bit state and reduces each draw to the range asked for.
 */
#include "math/SRandom.h"

namespace kelvarra {

namespace {

void requireOrderedRange(Fix64 min, Fix64 max) {
    if (min > max) {
        throw std::out_of_range("minValue: '" + min.ToString() + "' cannot be greater than " + max.ToString() + ".");
    }
}

std::int64_t drawBelow(std::int64_t modulus) {
    // Drawn before the modulus is tested, so a zero modulus advances the sequence too.
    const std::int64_t draw = SRandom::Next();
    return modulus == 0 ? draw : draw % modulus;
}

} // namespace

std::uint32_t SRandom::Next() {
    // The state wraps modulo 2^64. From state 1 it becomes 1103527590, and the draw is 16838.
    randSeed = randSeed * 1103515245 + 12345;
    return static_cast<std::uint32_t>(randSeed >> 16);
}

int SRandom::Next(int max) {
    return static_cast<int>(drawBelow(max));
}

int SRandom::Range(int min, int max) {
    requireOrderedRange(min, max);
    const auto span = static_cast<int>(std::int64_t{max} - min);
    return static_cast<int>(min + drawBelow(span));
}

Fix64 SRandom::Range(Fix64 min, Fix64 max) {
    requireOrderedRange(min, max);
    // The span is counted in raw steps.
    const auto span = static_cast<std::uint32_t>((max - min).raw());
    return min + Fix64::FromRaw(drawBelow(span));
}

} // namespace kelvarra
