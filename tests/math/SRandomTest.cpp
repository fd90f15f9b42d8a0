/*
 * Fixes the exact number sequences of a generator whose state is shared by all callers, so each
 * test seeds it first. The ranged calls are traced back to the raw draws of seed 1, which shows
 * how many draws each call uses.
 */
#include "math/SRandom.h"

#include <gmock/gmock.h>

namespace kelvarra {
namespace {

std::array<std::uint32_t, 4> fourDrawsFrom(std::uint32_t seed) {
    SRandom::seed(seed);
    std::array<std::uint32_t, 4> draws{};
    std::ranges::generate(draws, [] { return SRandom::Next(); });
    return draws;
}

TEST(SRandom, GivesTheKnownSequences) {
    EXPECT_THAT(fourDrawsFrom(1), testing::ElementsAre(16838, 1507104382, 2521180033, 3848848491));
    EXPECT_THAT(fourDrawsFrom(0), testing::ElementsAre(0, 207868892, 1862117124, 3325679205));
}

TEST(SRandom, EveryCallDrawsOnce) {
    SRandom::seed(1);
    // The first draw is 16838, and 16838 modulo 4096 is 454.
    EXPECT_EQ(SRandom::Range(Fix64::Zero, Fix64::One).raw(), 454);
    EXPECT_EQ(SRandom::Next(1), 0);
    // The third draw, 2521180033, leaves 33 modulo 100, and -10 + 33 is 23.
    EXPECT_EQ(SRandom::Range(-10, 90), 23) << "a draw above 2^31 is not negative";
    EXPECT_EQ(SRandom::Next(0), static_cast<int>(3848848491U));
}

TEST(SRandom, AReversedRangeDrawsNothing) {
    SRandom::seed(1);
    EXPECT_THAT([] { SRandom::Range(5, 4); },
                testing::ThrowsMessage<std::out_of_range>(testing::EndsWith("'5' cannot be greater than 4.")));
    EXPECT_EQ(SRandom::Next(), 16838U);
}

} // namespace
} // namespace kelvarra
