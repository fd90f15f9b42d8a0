#pragma once

#include "math/Fix64.h"

namespace kelvarra {

/// The simulation's only source of randomness. Every call draws exactly once.
///
/// The order of draws is part of the lockstep contract: only the battle's start and logic frames may draw, on the main
/// thread, one draw to a statement.
class SRandom {
public:
    static void seed(std::uint32_t value) { randSeed = value; }
    static std::uint64_t state() { return randSeed; }

    static std::uint32_t Next();
    /// A number in [0, |max|). With a `max` of zero the draw is returned unreduced.
    static int Next(int max);
    /// A number in [min, max). A reversed range throws std::out_of_range and draws nothing; an empty one bounds
    /// nothing.
    static int Range(int min, int max);
    /// The same at raw resolution, for spans below 2^20.
    static Fix64 Range(Fix64 min, Fix64 max);

private:
    static inline std::uint64_t randSeed = 1;
};

} // namespace kelvarra
