/*
 * Checks the geometry built on the fixed-point numbers: vectors, turns about the vertical axis,
 * and the polar form of an offset with the width scale taken from its angle. Results are compared
 * step by step in raw units, because the rounding of each product and quotient shows in them. The
 * turns are tested twice, first as table rows against the floating-point sine and cosine and then
 * by what they do to a vector.
 */
#include "math/FixQuaternion.h"
#include "math/UnitWidthUtils.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kelvarra {
namespace {

FixVector3 rawVector(std::int64_t x, std::int64_t y, std::int64_t z) {
    return {Fix64::FromRaw(x), Fix64::FromRaw(y), Fix64::FromRaw(z)};
}

TEST(FixVector3, MeasuresAndNormalizes) {
    EXPECT_EQ(FixVector3::Distance({0, 0, 0}, {3, 0, 4}), 5);
    // Each component is cut, not rounded: 0.6 * 4096 is 2457.6 and 0.8 * 4096 is 3276.8.
    EXPECT_EQ(FixVector3(3, 0, 4).GetNormalized(), rawVector(2457, 0, 3276));
    EXPECT_EQ(FixVector3(1, 0, 1).GetNormalized(), rawVector(2896, 0, 2896));
    EXPECT_EQ(rawVector(63, 0, 0).GetNormalized(), rawVector(63, 0, 0)) << "its square rounds to zero";
    EXPECT_EQ(FixVector3::distancePoint2Line({0, 0, 5}, {-1, 0, 0}, {1, 0, 0}), 5);
    // The ends of this line differ only in height. The result is then 0, not the distance to the
    // point where both ends lie seen from above.
    EXPECT_EQ(FixVector3::distancePoint2Line({0, 0, 5}, {1, 0, 1}, {1, 9, 1}), 0);
}

TEST(FixVector3, ScalesAndConverts) {
    EXPECT_EQ(rawVector(-3, 3, 0) / 2, rawVector(-1, 1, 0));
    // Halving by a product is not the same as halving by a quotient: raw -3 rounds down to -2 here
    // but toward zero to -1 above.
    EXPECT_EQ(rawVector(-3, 3, 0) * Fix64(0.5), rawVector(-2, 1, 0));
    EXPECT_EQ(FixVector3::right / 0, FixVector3::Zero);
    EXPECT_EQ(FixVector3(glm::vec3(1.5F, 0, -2.25F)), rawVector(6144, 0, -9216));
    EXPECT_EQ(rawVector(6144, 0, -9216).ToVector3(), glm::vec3(1.5F, 0, -2.25F));
    EXPECT_EQ(rawVector(6144, 0, -9216).ToString(), "x:1.5 y:0 z:-2.25");
    EXPECT_TRUE(FixVector3::IsInfinity({0, Fix64::PositiveInfinity, 0}));
}

TEST(QuaternionUtils, EveryRowHoldsTheTruncatedSineAndCosine) {
    // The nudge keeps exact values such as sin 30 = 0.5 from being truncated to the step below.
    const auto truncated = [](double value) { return static_cast<int>(value * 4096 * (1 + 1e-12)); };
    for (int degrees = 0; degrees <= 360; ++degrees) {
        // A quaternion holds the sine and cosine of half the turn, so this is half the angle in
        // radians.
        const double half = degrees * std::numbers::pi / 360;
        // Three entries differ from plain truncation by one. For 69 degrees the scaled sine is
        // about 2319.9999, and the row holds 2320 instead of 2319.
        const int y = truncated(std::sin(half)) + (degrees == 69 ? 1 : 0);
        // The row for 120 degrees holds 2047 although cos 60 gives 2048, and the one for 249 holds
        // -2320 instead of -2319.
        const int w = truncated(std::cos(half)) - (degrees == 120 || degrees == 249 ? 1 : 0);
        EXPECT_EQ(QuaternionUtils::AngleAxisByUp(degrees), (FixQuaternion{0, Fix64::FromRaw(y), 0, Fix64::FromRaw(w)}))
            << degrees;
    }
    // A fraction of a degree moves up to the next row, so 10.2 uses row 11.
    EXPECT_EQ(QuaternionUtils::AngleAxisByUp(Fix64(10.2)), QuaternionUtils::AngleAxisByUp(11));
    EXPECT_THROW(QuaternionUtils::AngleAxisByUp(Fix64(-360.1)), std::out_of_range);
}

TEST(QuaternionUtils, TurnsClockwiseSeenFromAbove) {
    // A quarter turn takes the x axis to negative z. Opposite turns are not exact mirrors in the
    // last step: 90 gives z -4095, but -90 gives 4096.
    for (const auto& [degrees, x, z] : std::initializer_list<std::tuple<int, int, int>>{
             {0, 4096, 0}, {45, 2898, -2895}, {90, 1, -4095}, {-90, 1, 4096}, {180, -4096, 0}, {360, 4096, 0}}) {
        EXPECT_EQ(QuaternionUtils::AngleAxisByUp(degrees) * FixVector3::right, rawVector(x, 0, z)) << degrees;
    }
}

TEST(UnitWidthUtils, PolarCoordinatesGiveTheKnownValues) {
    // Angles are in degrees times 4096 and run through the full circle, so negative z gives about
    // 270, not -90. The 57 for the x axis is the single raw step that Atan2(0, 3) also returns,
    // turned from radians into degrees.
    for (const auto& [x, z, angle] : std::initializer_list<std::tuple<int, int, int>>{{0, 0, 0},
                                                                                      {1, 0, 57},
                                                                                      {0, 1, 368638},
                                                                                      {-1, 0, 737220},
                                                                                      {0, -1, 1105921},
                                                                                      {1, 1, 183288},
                                                                                      {3, 4, 216977}}) {
        EXPECT_EQ(UnitWidthUtils::PolarCoordinate({}, {x, 7, z}).y.raw(), angle) << x << ", " << z;
    }
    // The distance ignores height: the offset is (3, 7, 4), yet the result is 5.
    EXPECT_EQ(UnitWidthUtils::PolarCoordinate({1, 0, 1}, {4, 7, 5}).x, 5);
}

TEST(UnitWidthUtils, FootprintsAreFlatExceptForBuildings) {
    // The scale falls by 32 raw steps per degree away from 0 or 180, down to 1216 at 90 and 270.
    // At 45 degrees that is 4096 - 45 * 32 = 2656.
    for (const auto& [angle, scale] : std::initializer_list<std::pair<Fix64, int>>{{0, 4096},
                                                                                   {45, 2656},
                                                                                   {Fix64::FromRaw(368599), 1217},
                                                                                   {90, 1216},
                                                                                   {135, 2656},
                                                                                   {180, 4096},
                                                                                   {225, 2656},
                                                                                   {270, 1216},
                                                                                   {315, 2656}}) {
        EXPECT_EQ(UnitWidthUtils::WidthScale({1, angle}, CardType::Soldier).raw(), scale) << angle;
        EXPECT_EQ(UnitWidthUtils::WidthScale({1, angle}, CardType::Building), Fix64::One);
        EXPECT_EQ(UnitWidthUtils::WidthScale({1, angle}, CardType::ArsenalTower), Fix64::One);
    }
}

} // namespace
} // namespace kelvarra
