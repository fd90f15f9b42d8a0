/*
 * Checks the flight times, peak and positions of a thrown object's arc, given its start, its end,
 * a height and a negative gravity. The path can be asked for a point at a chosen time, or carry
 * its own time, which is clamped to the flight only on request.
 */
#include "view/bullets/ParabolaPath.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kelvarra {
namespace {

TEST(ParabolaPath, AThrowRisesToItsHeightAndLandsExactlyOnItsEnd) {
    ParabolaPath path({0, 0, 0}, {4, 0, 0}, 6, -9.8F);
    // Falling from height 6 takes sqrt(2 × 6 / 9.8), about 1.107 s, and rising takes as long, so
    // the whole flight lasts about 2.213 s.
    const float total = 2 * std::sqrt(12 / 9.8F);
    EXPECT_NEAR(path.totalTime(), total, 1e-5);
    EXPECT_NEAR(path.upTime(), total / 2, 1e-5);
    EXPECT_NEAR(path.top().y, 6, 1e-4);
    EXPECT_NEAR(path.top().x, 2, 1e-4);
    EXPECT_EQ(path.GetPosition(0), glm::vec3(0, 0, 0));
    EXPECT_EQ(path.GetPosition(path.totalTime()), glm::vec3(4, 0, 0));
    EXPECT_NEAR(path.GetVelocity(path.upTime()).y, 0, 1e-4);
}

TEST(ParabolaPath, AThrowBetweenHeightsRisesAboveTheHigherEnd) {
    // The height counts from the higher end: 2 + 1 = 3. The throw rises 1 but falls 3, so the way
    // down takes longer.
    const ParabolaPath path({0, 2, 0}, {0, 0, 3}, 1, -4.9F);
    EXPECT_NEAR(path.top().y, 3, 1e-4);
    EXPECT_GT(path.downTime(), path.upTime());
    EXPECT_NEAR(path.GetPosition(path.totalTime() * 0.5F).z, 1.5F, 1e-4);
}

TEST(ParabolaPath, AClampedTimeRestsOnTheEnds) {
    ParabolaPath path({0, 0, 0}, {4, 0, 0}, 6, -9.8F);
    path.isClampStartEnd = true;
    path.setTime(path.totalTime() + 1);
    EXPECT_EQ(path.time(), path.totalTime());
    EXPECT_EQ(path.position(), glm::vec3(4, 0, 0));
    path.setTime(-1);
    EXPECT_EQ(path.position(), glm::vec3(0, 0, 0));

    path.isClampStartEnd = false;
    path.setTime(path.totalTime() + 1);
    EXPECT_LT(path.position().y, 0);
}

TEST(ParabolaPath, GravityMustPullDown) {
    EXPECT_THROW(ParabolaPath({0, 0, 0}, {1, 0, 0}, 1, 0), std::invalid_argument);
}

} // namespace
} // namespace kelvarra
