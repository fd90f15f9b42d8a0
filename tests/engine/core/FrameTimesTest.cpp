#include "engine/core/FrameTimes.h"

#include <gtest/gtest.h>

namespace kelvarra::engine {
namespace {

TEST(FrameTimesTest, SumsUpTheFramesBetweenTheCallsAndNothingBeforeTwo) {
    FrameTimes times;
    times.frameAt(10);
    EXPECT_EQ(times.summary(), "");
    // Ninety-nine frames of 10 ms and one of 110 ms: 100 frames in 1.1 s; then one more of 110 ms.
    double now = 10;
    for (int i = 0; i < 99; ++i) {
        times.frameAt(now += 0.010);
    }
    times.frameAt(now + 0.110);
    EXPECT_EQ(times.frames(), 100U);
    EXPECT_EQ(times.summary(), "91 frames a second, median 10.0 ms, 99th percentile 10.0 ms, over 1 s");
    times.frameAt(now + 0.220);
    EXPECT_EQ(times.summary(), "83 frames a second, median 10.0 ms, 99th percentile 110.0 ms, over 1 s");
}

} // namespace
} // namespace kelvarra::engine
