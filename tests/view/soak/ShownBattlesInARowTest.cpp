#include "engine/ui/FakeDevices.h"
#include "soak/ShownBattles.h"
#include "support/LogCapture.h"
#include "support/NullGraphics.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace kelvarra::test {
namespace {

/// A minute and a half of game time: every battle is taken down in the middle of the fight.
constexpr int kFrameLimit = 90 * 15;

// Battles in one process share what lives longer than a battle: caches, pools, globals and the allocator. This is the
// short form of `kelvarra-soak`, whose battles run to their end; the sanitizers' build also checks that nothing is left
// over at exit.
TEST(ShownBattlesInARow, EachModeTakenDownInTheFightLogsNothing) {
    const DefaultContent content(KELVARRA_BINARY_DIR "/kelvarra!assets");
    TempFolder data;
    const ShowingSetup setup{std::make_shared<NullGraphics>(), std::make_shared<BoxFont>(),
                             KELVARRA_BINARY_DIR "/kelvarra", data.path()};
    LogCapture log;
    std::vector<std::string> modes;
    playShownBattles(content, setup, 7, kFrameLimit, [&](const ShownBattle& shown) {
        EXPECT_EQ(shown.frames, kFrameLimit) << shown.mode << " seed " << shown.seed;
        EXPECT_THAT(log.errors(), testing::IsEmpty()) << shown.mode << " seed " << shown.seed;
        modes.push_back(shown.mode);
    });
    EXPECT_THAT(modes, testing::ElementsAre("standard", "speed", "defence", "pick", "face", "team", "standard"));
}

} // namespace
} // namespace kelvarra::test
