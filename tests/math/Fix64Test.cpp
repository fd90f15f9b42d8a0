/*
 * Pins a fixed-point number with 4096 raw steps to one, mostly through raw integers, so that a
 * difference of a single step fails. Conversions, arithmetic, rounding, text, roots and angles are
 * held against short tables that include the edges of the range. Roots are also compared over wide
 * ranges with an integer iteration written out here. The expected numbers are the ones to
 * reproduce exactly, even where true mathematics gives a slightly different value.
 */
#include "math/Fix64.h"

#include <gmock/gmock.h>

namespace kelvarra {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

constexpr Fix64 fromRaw(std::int64_t value) {
    return Fix64::FromRaw(value);
}

constexpr Fix64 kLowest = fromRaw(std::numeric_limits<std::int64_t>::min());

/// The shared definition of the root, in plain integers and apart from the code under test.
std::int64_t referenceRoot(std::int64_t raw) {
    // Newton's iteration for the root of raw * 4096, started halfway between one and the value.
    // The argument must be at least 1: for 0 the start of 2048 would only be halved eight times
    // and end at 8, whereas Sqrt gives 0.
    std::int64_t root = (4096 + raw) >> 1;
    // The step count shapes the result: 8 up to the value 100 (raw 409600), 12 up to 1000 (raw
    // 4096000) and 16 above.
    const int steps = 8 + (raw > 409600 ? 4 : 0) + (raw > 4096000 ? 4 : 0);
    for (int step = 0; step < steps; ++step) {
        root = (raw * 4096 / root + root) >> 1;
    }
    return root;
}

TEST(Fix64, TruncatesFloatsTowardZero) {
    // 4.6 * 4096 is 18841.6 and becomes 18841; -0.2 * 4096 is -819.2 and becomes -819, where
    // rounding down would give -820.
    for (const auto& [value, raw] : std::initializer_list<std::pair<float, std::int64_t>>{
             {0.2F, 819}, {4.6F, 18841}, {0.196F, 802}, {0.008F, 32}, {23.5F, 96256}, {-1.5F, -6144}, {-0.2F, -819}}) {
        EXPECT_EQ(Fix64(value).raw(), raw) << value;
    }
    EXPECT_EQ(Fix64(1e300), Fix64::MaxValue);
    EXPECT_EQ(Fix64(std::nan("")), Fix64::Zero);
}

TEST(Fix64, ProductsRoundDownAndQuotientsTowardZero) {
    EXPECT_EQ(fromRaw(-1) * fromRaw(1), fromRaw(-1));
    EXPECT_EQ(fromRaw(1) * fromRaw(1), Fix64::Zero);
    EXPECT_EQ(5 * Fix64::One, fromRaw(20480));
    EXPECT_EQ(Fix64(-1) / 2, fromRaw(-2048));
    EXPECT_EQ(fromRaw(-1) / 2, Fix64::Zero);
    EXPECT_EQ(Fix64(7) / Fix64::Zero, Fix64::Zero);
}

TEST(Fix64, WrapsAtTheEdges) {
    // Constant evaluation refuses undefined behaviour, so compiling is part of this test.
    static_assert(Fix64::MaxValue + fromRaw(1) == kLowest);
    static_assert(-kLowest == kLowest && Fix64::Abs(kLowest) == kLowest);
    static_assert(fromRaw(std::int64_t{1} << 51) / fromRaw(-1) == kLowest);
    // The true result, raw 2^52, would fit. Zero shows that the unscaled product 2^64 wraps before
    // it is divided by 4096.
    static_assert(fromRaw(std::int64_t{1} << 32) * fromRaw(std::int64_t{1} << 32) == Fix64::Zero);
    EXPECT_EQ(Fix64(std::int64_t{1} << 51), kLowest);
    EXPECT_EQ(Fix64::MaxValue.toInt(), std::numeric_limits<int>::max());
}

TEST(Fix64, RoundsToWholeNumbers) {
    struct Case {
        double value;
        int truncated, floor, ceiling, nearest;
    };
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. 0.0003 is stored as raw 1, the
    // smallest positive value, whose ceiling is still 1.
    for (const Case& c :
         {Case{-0.5, 0, -1, 0, 0}, Case{-1.5, -1, -2, -1, -2}, Case{2.5, 2, 2, 3, 2}, Case{3.5, 3, 3, 4, 4},
          Case{-2.5, -2, -3, -2, -2}, Case{0.0003, 0, 0, 1, 0}, Case{0.75, 0, 0, 1, 1}, Case{3, 3, 3, 3, 3}}) {
        SCOPED_TRACE(c.value);
        const Fix64 value(c.value);
        EXPECT_EQ(value.toInt(), c.truncated);
        EXPECT_EQ(Fix64::FloorToInt(value), c.floor);
        EXPECT_EQ(Fix64::CeilToInt(value), c.ceiling);
        EXPECT_EQ(Fix64::RoundToInt(value), c.nearest);
        EXPECT_EQ(Fix64::Round(value), c.nearest);
    }
    // Near 10000 a float moves in steps of 1/1024, so the value 1/4096 below becomes 10000 before
    // it is truncated.
    EXPECT_EQ((Fix64(10000) - fromRaw(1)).toInt(), 10000) << "the value passes through single precision";
}

TEST(Fix64, InfinitiesAreOnlyMarkers) {
    EXPECT_TRUE(Fix64::IsInfinity(fromRaw(17592169267200)));
    EXPECT_TRUE(Fix64::IsNegativeInfinity(-Fix64::PositiveInfinity));
    EXPECT_FALSE(Fix64::IsInfinity(Fix64::NegativeInfinity - 1));
}

TEST(Fix64, WritesItsExactValue) {
    EXPECT_EQ(fromRaw(-6144).ToString(), "-1.5");
    EXPECT_EQ(Fix64::One.ToString(), "1");
    EXPECT_EQ(fromRaw(-1).ToString(), "-0.000244140625");
    EXPECT_EQ(kLowest.ToString(), "-2251799813685248");
}

TEST(Fix64, SqrtGivesTheKnownValues) {
    // Raw 4098 depends on the number of steps: the iteration starts at 4097, moves to 4096 and
    // back, and ends on 4097 because 8 is even.
    for (const auto& [raw, root] : std::initializer_list<std::pair<int, int>>{{0, 0},
                                                                              {4096, 4096},
                                                                              {8192, 5792},
                                                                              {16384, 8192},
                                                                              {409600, 40960},
                                                                              {409601, 40960},
                                                                              {4096000, 129526},
                                                                              {4098, 4097},
                                                                              {1023, 2047}}) {
        EXPECT_EQ(Fix64::Sqrt(fromRaw(raw)).raw(), root) << raw;
    }
    EXPECT_THAT([] { Fix64::Sqrt(fromRaw(-1)); }, ThrowsMessage<ArithmeticError>(StrEq("sqrt error")));
    EXPECT_THAT([] { Fix64::Sqrt(Fix64::MaxValue); }, ThrowsMessage<ArithmeticError>(StrEq("Overflow")));
}

TEST(Fix64, SqrtEqualsTheIteration) {
    std::vector<std::int64_t> raws;
    // The first range begins at raw 1, as the reference does not cover 0. The next two straddle
    // the values where the step count changes.
    for (const std::int64_t centre :
         {std::int64_t{50001}, std::int64_t{409600}, std::int64_t{4096000}, std::int64_t{1} << 32}) {
        for (std::int64_t raw = centre - 50000; raw < centre + 50000; ++raw) {
            raws.push_back(raw);
        }
    }
    // The iteration alternates where raw * 4096 + 1 is a perfect square, whose root is one off a multiple of 2048.
    for (std::int64_t multiple = 2048; multiple < 1 << 23; multiple += 2048) {
        for (const std::int64_t root : {multiple - 1, multiple + 1}) {
            // The division leaves no remainder, since root * root - 1 is the multiple of 2048
            // times an even number. Root 2047 gives raw 1023.
            raws.push_back((root * root - 1) / 4096);
        }
    }
    // Moves by one below 20000 and by about 0.005 percent above. The limit of 2^50 keeps raw *
    // 4096 in the reference within 64 bits.
    for (std::int64_t raw = 1; raw < std::int64_t{1} << 50; raw += raw / 20000 + 1) {
        raws.push_back(raw);
    }
    for (const std::int64_t raw : raws) {
        ASSERT_EQ(Fix64::Sqrt(fromRaw(raw)).raw(), referenceRoot(raw)) << raw;
    }
}

TEST(Fix64, AnglesGiveTheKnownValues) {
    // The approximation itself is fixed here: zero comes out one raw step high, and 0.5 gives 2113
    // where pi / 6 would be about 2145.
    EXPECT_EQ(Fix64::Asin(0).raw(), 1);
    EXPECT_EQ(Fix64::Asin(Fix64(0.5)).raw(), 2113);
    EXPECT_EQ(Fix64::Asin(-1).raw(), -6434);
    EXPECT_THAT([] { Fix64::Asin(Fix64(-1.5)); }, ThrowsMessage<ArithmeticError>(StrEq("Bad Asin Input:1.5")));
    // The value is written as a double: no more digits than it takes to read the same double back.
    EXPECT_THAT([] { Fix64::Asin(Fix64::FromRaw(409600001)); },
                ThrowsMessage<ArithmeticError>(StrEq("Bad Asin Input:100000.00024414062")));
    for (const auto& [y, x, angle] : std::initializer_list<std::tuple<int, int, int>>{
             {0, 0, 0}, {0, 3, 1}, {0, -3, 12867}, {1, 0, 6434}, {-1, 0, -6434}, {1, 1, 3199}, {-1, -1, -9669}}) {
        EXPECT_EQ(Fix64::Atan2(y, x).raw(), angle) << y << ", " << x;
    }
}

} // namespace
} // namespace kelvarra
