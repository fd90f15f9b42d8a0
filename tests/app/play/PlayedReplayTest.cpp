#include "app/play/PlayedApp.h"
#include "engine/core/Time.h"

namespace kelvarra::test {
namespace {

class PlayedReplayTest : public PlayedApp {
protected:
    static engine::Object& control(std::string_view name) {
        engine::Object* const found = shown("Canvas", std::string("pnlPlayController/") + std::string(name));
        if (found == nullptr) {
            throw std::runtime_error("the replay shows no " + std::string(name));
        }
        return *found;
    }
    static std::string picture(std::string_view name) {
        return control(name).at("Image").component<engine::UiImage>().picture;
    }
    /// The copy of a card just played that flies out of a player's panel, and whether that panel is the left one.
    static std::pair<engine::Object*, bool> flyingCopy() {
        for (const bool left : {true, false}) {
            if (engine::Object* const panel = shown("Canvas", left ? "LeftPlayerInfo" : "RightPlayerInfo")) {
                for (engine::Object* const child : panel->children()) {
                    if (child->name() == "card(Clone)") {
                        return {child, left};
                    }
                }
            }
        }
        return {nullptr, false};
    }
};

/// The recording that ships with the game, from the main screen: it plays, pauses, goes faster and closes back to the
/// list of recordings over the main screen.
TEST_F(PlayedReplayTest, TheShippedRecordingPlaysPausesGoesFasterAndCloses) {
    ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
    click("Watch a recorded battle");
    click("Watch");
    ASSERT_TRUE(runUntil([] { return battle() != nullptr && battle()->battleLogic != nullptr; }));
    EXPECT_TRUE(GameData::g_bRplayMode);
    ASSERT_TRUE(runUntil([] { return GameData::g_uGameLogicFrame > GameData::g_uGameStartFrame; }));
    EXPECT_EQ(shown("Canvas", "pnlSetup/btnSurrender"), nullptr) << "a replay cannot be surrendered";
    EXPECT_EQ(shown("Canvas", "BattleUI/Joystick(Clone)"), nullptr) << "nor steered";

    // Pause holds the battle still, and a second press lets it go on.
    closeHelp();
    click(control("btnPause"));
    EXPECT_TRUE(GameData::g_bPause);
    EXPECT_THAT(picture("btnPause"), testing::HasSubstr("battle_play"));
    const unsigned paused = GameData::g_uGameLogicFrame;
    frames(30);
    EXPECT_EQ(GameData::g_uGameLogicFrame, paused);
    click(control("btnPause"));
    EXPECT_FALSE(GameData::g_bPause);
    EXPECT_THAT(picture("btnPause"), testing::HasSubstr("battle_pause"));
    frames(30);
    EXPECT_GT(GameData::g_uGameLogicFrame, paused);

    // A card played flies out of its player's panel, 100 units outward in a second, and is gone after it.
    ASSERT_TRUE(runUntil([] { return flyingCopy().first != nullptr; }, 30)) << "nobody plays a card";
    const auto [copy, left] = flyingCopy();
    const engine::Handle<engine::Object> flying = *copy;
    const engine::Object& panel = *copy->parent();
    const float unitsPerPixel = 1 / engine::UiCanvas::of(panel)->scaleFactor(glm::vec2(m_size));
    // Where it was made: anchored beside the panel's edge, its card centred in it.
    const float side = left ? 1.0F : -1.0F;
    const glm::vec2 made = panel.component<engine::UiRect>().placement().at({left ? 0.0F : 1.0F, 0.5F}) +
                           glm::vec2(side * 80, 250) * panel.transform().localScale().x;
    frames(12);
    ASSERT_TRUE(flying) << "it lasts a second";
    const glm::vec2 now = screenPoint(*flying, {left ? 0.0F : 1.0F, 0.5F}) * unitsPerPixel;
    EXPECT_NEAR(now.x - made.x, side * 100, 3) << "flown out";
    EXPECT_NEAR(now.y, made.y, 1);
    frames(5);
    EXPECT_FALSE(flying) << "gone after a second";

    // Fast forward goes through twice and three times as fast, and back.
    for (const float scale : {2.0F, 3.0F, 1.0F}) {
        click(control("btnFastForward"));
        EXPECT_EQ(engine::frameTime().scale(), scale);
        EXPECT_THAT(picture("btnFastForward"), testing::EndsWith(std::to_string(static_cast<int>(scale)) + ".png"));
    }

    // Close returns to the main screen, with the list of recordings over it.
    click(control("btnClose"));
    EXPECT_TRUE(runUntil([] { return mainScreen() != nullptr && canvas("BattleLogCanvas") != nullptr; }));
    click("Back");
    EXPECT_TRUE(runUntil([] { return canvas("BattleLogCanvas") == nullptr; }));
}

} // namespace
} // namespace kelvarra::test
