#include "balance/DefaultBattle.h"

#include <gtest/gtest.h>

namespace kelvarra::test {
namespace {

/// As many seeds as the balance runner plays: with fewer, a side that wins a third of the battles may not win at all.
constexpr int kSeeds = 50;
constexpr int kFramesPerMinute = 15 * 60;
/// Neither side should win fewer than this share of the battles, in percent.
constexpr int kLeastShare = 35;

const DefaultContent& packed() {
    static const DefaultContent content(KELVARRA_BINARY_DIR "/kelvarra!assets");
    return content;
}

struct ModeCase {
    const char* mode;
    double shortestMedian;
    double longestMedian;
    double longest;
};

class DefaultBattles : public testing::TestWithParam<ModeCase> {};

TEST_P(DefaultBattles, EndInTheirTimeAndEitherSideWinsAFairShare) {
    const ModeCase& expected = GetParam();
    const BalanceFigures figures = measure(packed(), expected.mode, kSeeds, 20 * kFramesPerMinute);
    EXPECT_EQ(figures.ended(), kSeeds);
    EXPECT_GE(figures.medianSeconds(), expected.shortestMedian * 60);
    EXPECT_LE(figures.medianSeconds(), expected.longestMedian * 60);
    EXPECT_LE(figures.longestSeconds(), expected.longest * 60);
    for (const int side : {1, 2}) {
        EXPECT_GE(figures.winsOf(side) * 100, kLeastShare * kSeeds)
            << "side " << side << " won " << figures.winsOf(side) << " of " << kSeeds;
    }
}

// In the defence and face-to-face modes the one player holds out against the map for five minutes.
INSTANTIATE_TEST_SUITE_P(Modes, DefaultBattles,
                         testing::Values(ModeCase{"standard", 2, 6, 8}, ModeCase{"team", 2, 10, 15},
                                         ModeCase{"defence", 2, 5.1, 5.1}, ModeCase{"face", 2, 5.1, 5.1},
                                         ModeCase{"pick", 2, 6, 8}),
                         [](const auto& mode) { return std::string(mode.param.mode); });

TEST(DefaultBattle, TheSameSeedPlaysTheSameBattleAndTheRacesChangeWithIt) {
    const BattleOutcome first = runBattle(packed().battle("standard", 7, 20 * kFramesPerMinute));
    const BattleOutcome again = runBattle(packed().battle("standard", 7, 20 * kFramesPerMinute));
    EXPECT_EQ(first.frames, again.frames);
    EXPECT_EQ(first.winner, again.winner);
    EXPECT_NE(first.races, runBattle(packed().battle("standard", 8, 20 * kFramesPerMinute)).races);
}

TEST(DefaultBattle, AModeThatIsNotInTheTableIsRefused) {
    EXPECT_THROW(packed().battle("nonesuch", 1, 100), TableError);
}

TEST(DefaultContent, AMissingPackageIsNamed) {
    EXPECT_FALSE(packed().has("Res/Level/Map9/Positions.object"));
    EXPECT_TRUE(packed().has("Res/Level/Map1/Positions.object"));
    try {
        (void)packed().bytesOf("Res/Level/Map9/Positions.object");
        ADD_FAILURE();
    } catch (const TableError& error) {
        EXPECT_NE(std::string(error.what()).find("Res/Level/Map9/Positions.object"), std::string::npos);
    }
}

} // namespace
} // namespace kelvarra::test
