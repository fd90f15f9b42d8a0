#include "app/play/PlayedApp.h"

namespace kelvarra::test {
namespace {

class OfflineModesTest : public PlayedApp {};

/// Every battle against computer players, from its card on the main screen to its result and back, in one run of the
/// client: each leaves behind what the next one starts from.
TEST_F(OfflineModesTest, EachModeGoesFromTheMainScreenToItsResultAndBack) {
    struct Mode {
        const char* card;
        int players;
    };
    const Mode modes[] = {{"Standard", 2}, {"Speed", 2}, {"Tower defence", 1}, {"Pick", 2}, {"Face to face", 1},
                          {"Team battle", 6}};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.card);
        ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; })) << "the main screen is up";
        click(mode.card);
        awaitBattle();
        ASSERT_FALSE(HasFatalFailure());
        frames(45);
        click("Surrender");
        click("OK");
        ASSERT_TRUE(runUntil([] { return canvas("LoseCanvas") != nullptr; }, 5));
        click("Continue");
    }
    EXPECT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
}

} // namespace
} // namespace kelvarra::test
