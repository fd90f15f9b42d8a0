#include "app/play/PlayedApp.h"
#include "net/NetPacket.pb.h"

namespace kelvarra::test {
namespace {

class OfflineModesTest : public PlayedApp {
protected:
    /// Leaves the battle as lost through its surrender button, and the lose screen for the main screen.
    void surrender() {
        click("Surrender");
        click("OK");
        ASSERT_TRUE(runUntil([] { return canvas("LoseCanvas") != nullptr; }, 5));
        EXPECT_EQ(shown("LoseCanvas", "lblVerdict")->component<engine::UiText>().text, "Defeat");
        EXPECT_EQ(shown("LoseCanvas", "Panel/Title")->component<engine::UiText>().text,
                  "You surrendered: the battle counts as lost.");
        click("Continue");
    }
};

/// Every battle against computer players, from its card on the main screen to its result and back, in one run of the
/// client: each starts from what the one before left behind. The duels are surrendered after a few seconds; a team
/// battle has no surrender, so it is fought to its end by the computer players of both sides.
/// The scoreboard's light grey, which no part of the field shows.
bool isPanel(glm::u8vec4 colour) {
    return colour.r > 215 && colour.g > 215 && colour.b > 215;
}

TEST_F(OfflineModesTest, EachModeGoesFromTheMainScreenToItsResultAndBack) {
    struct Mode {
        const char* card;
        std::size_t players;
    };
    const Mode duels[] = {{"Standard", 2}, {"Speed", 2}, {"Tower defence", 1}, {"Pick", 2}, {"Face to face", 1}};
    for (const Mode& mode : duels) {
        SCOPED_TRACE(mode.card);
        ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; })) << "the main screen is up";
        click(mode.card);
        awaitBattle();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(UDPManager::Instance().gameInitPacket()->players_size(), mode.players);
        frames(30);
        EXPECT_FALSE(GameData::g_bBattleEnd);
        surrender();
        ASSERT_FALSE(HasFatalFailure());
    }

    ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
    click("Team battle");
    awaitBattle();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shown("Canvas", "pnlSetup/btnSurrender"), nullptr);
    ASSERT_NE(shown("Canvas", "pnlSetup/btnShowDetail"), nullptr);
    // The scoreboard opens over the field, light enough for the players' colours, and closes again by its own close
    // button or by the button that opened it.
    engine::Object& scores = battleCanvas()->at("pnlDetail");
    const glm::vec2 inside = screenPoint(scores, {0.5F, 0.05F});
    click(*shown("Canvas", "pnlSetup/btnShowDetail"));
    ASSERT_NE(shown("Canvas", "pnlDetail"), nullptr) << "the scoreboard";
    EXPECT_TRUE(isPanel(pixelAt(inside))) << "a light panel";
    EXPECT_NE(shown("Canvas", "pnlDetail/headingsLeft/Kills"), nullptr) << "its columns are headed";
    click(*shown("Canvas", "pnlDetail/btnClose"));
    EXPECT_EQ(shown("Canvas", "pnlDetail"), nullptr);
    EXPECT_FALSE(isPanel(pixelAt(inside))) << "the field again";
    click(*shown("Canvas", "pnlSetup/btnShowDetail"));
    EXPECT_NE(shown("Canvas", "pnlDetail"), nullptr);
    click(*shown("Canvas", "pnlSetup/btnShowDetail"));
    EXPECT_EQ(shown("Canvas", "pnlDetail"), nullptr) << "the same button closes it";
    EXPECT_FALSE(isPanel(pixelAt(inside))) << "the field again";
    ASSERT_TRUE(runUntil([] { return canvas("TeamResultCanvas") != nullptr; }, 600)) << "the team battle ends";
    EXPECT_TRUE(GameData::g_bBattleEnd);
    EXPECT_THAT(shown("TeamResultCanvas", "lblVerdict")->component<engine::UiText>().text,
                testing::AnyOf("Your team won!", "Your team lost"));
    click("Continue");
    EXPECT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
}

} // namespace
} // namespace kelvarra::test
