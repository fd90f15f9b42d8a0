#include "app/play/PlayedApp.h"
#include "engine/core/Time.h"
#include "scene/hand/BattleCardUI.h"
#include "scene/status/PlayerStatusView.h"
#include "trace/Trace.h"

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

    // The help says what a replay's controls do, not how to play cards.
    ASSERT_TRUE(runUntil([] { return shown("Canvas", "pnlHelp") != nullptr; }, 5));
    for (engine::Object* const page : shown("Canvas", "pnlHelp")->children()) {
        EXPECT_EQ(page->activeInHierarchy(), page->name() == "helpReplay") << page->name();
    }
    EXPECT_THAT(shown("Canvas", "pnlHelp/helpReplay")->component<engine::UiText>().text,
                testing::HasSubstr("A recorded battle plays by itself"));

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

/// The end of the shipped recording names its winner: the player whose hero still stands.
TEST_F(PlayedReplayTest, TheEndNamesTheWinner) {
    watchRecording();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<const Player*> players;
    for (const char* side : {"LeftPlayerInfo", "RightPlayerInfo"}) {
        players.push_back(shown("Canvas", side)->component<PlayerStatusView>().player);
        ASSERT_NE(players.back(), nullptr);
    }
    // Nearly three minutes of battle, three times as fast.
    click(control("btnFastForward"));
    click(control("btnFastForward"));
    ASSERT_TRUE(runUntil([] { return canvas("ReplayResultCanvas") != nullptr; }, 240)) << "the recording ends";
    std::vector<std::string> standing;
    std::vector<std::string> fallen;
    for (const Player* const player : players) {
        (player->liveHero() == nullptr ? fallen : standing).push_back(player->m_name);
    }
    ASSERT_EQ(standing.size(), 1U) << "one hero fell";
    frames(10);
    const auto text = [](std::string_view path) {
        return shown("ReplayResultCanvas", path)->component<engine::UiText>().text;
    };
    EXPECT_EQ(text("lblVerdict"), standing.front() + " won");
    EXPECT_EQ(text("Panel/Title"), "End of the recording: " + standing.front() + " won, " + fallen.front() + " fell.");
    EXPECT_EQ(text("Panel/colName"), "Player\n" + standing.front() + "\n" + fallen.front());
    EXPECT_EQ(text("Panel/colResult"), "\nWon\nLost");
}

/// The state of the battle after each of its logic frames, up to the one that ended it, as a replay shows it.
struct Playback {
    std::vector<std::string> blocks;
    bool ended = false;
};

/// Watched twice in one run of the client, on clocks of different rates and speeds, the recording is one battle: every
/// logic frame computes the same state.
TEST_F(PlayedReplayTest, EveryClockPlaysTheSameBattle) {
    ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
    const auto watch = [&](float frameLength, int fastForward) {
        Playback playback;
        m_frameLength = frameLength;
        click("Watch a recorded battle");
        click("Watch");
        int last = -1;
        m_afterFrame = [&] {
            if (battle() == nullptr || battle()->battleLogic == nullptr || playback.ended ||
                GameData::g_uGameLogicFrame == last) {
                return;
            }
            EXPECT_EQ(GameData::g_uGameLogicFrame, last + 1) << "a replay runs one logic frame at a time";
            last = GameData::g_uGameLogicFrame;
            playback.blocks.push_back(stateBlock());
            playback.ended = GameData::g_bBattleEnd;
        };
        int pressed = 0;
        runUntil(
            [&] {
                // The help of the first replay comes up over the controls.
                if (shown("Canvas", "pnlHelpTop") != nullptr) {
                    closeHelp();
                } else if (pressed < fastForward && shown("Canvas", "pnlPlayController/btnFastForward") != nullptr) {
                    ++pressed;
                    click(control("btnFastForward"));
                }
                return canvas("ReplayResultCanvas") != nullptr;
            },
            400);
        m_afterFrame = nullptr;
        EXPECT_EQ(pressed, fastForward);
        if (engine::Object* const close = shown("ReplayResultCanvas", "btnClose")) {
            click(*close);
        }
        EXPECT_TRUE(runUntil([] { return mainScreen() != nullptr && canvas("BattleLogCanvas") != nullptr; }));
        click("Back");
        EXPECT_TRUE(runUntil([] { return canvas("BattleLogCanvas") == nullptr; }));
        return playback;
    };
    const Playback steady = watch(1.0F / 15, 0);
    const Playback smooth = watch(1.0F / 60, 2);
    ASSERT_TRUE(steady.ended);
    ASSERT_TRUE(smooth.ended);
    for (std::size_t frame = 0; frame < std::min(steady.blocks.size(), smooth.blocks.size()); ++frame) {
        ASSERT_EQ(smooth.blocks[frame], steady.blocks[frame]) << "the battles part at frame " << frame;
    }
    EXPECT_EQ(smooth.blocks.size(), steady.blocks.size());
}

/// The recording at a size: both players' panels, hands and draw buttons lie side by side, clear of each other and of
/// the replay's controls.
class PlayedReplayLayoutTest : public PlayedAtSize {
protected:
    static PlayerStatusView& panel(bool left) {
        engine::Object* const found = shown("Canvas", left ? "LeftPlayerInfo" : "RightPlayerInfo");
        if (found == nullptr) {
            throw std::runtime_error("the replay shows no panel on that side");
        }
        return found->component<PlayerStatusView>();
    }

    /// Where a side draws each of its pieces, by name; a draw button, shown once the deck is empty, where it is
    /// drawn then.
    std::vector<std::pair<std::string, ScreenBox>> sideOf(bool left) const {
        PlayerStatusView& shownPanel = panel(left);
        const std::string side = left ? "left " : "right ";
        std::vector<std::pair<std::string, ScreenBox>> pieces = {
            {side + "status", drawnBox(shownPanel.object().at("status"))},
            {side + "head", drawnBox(*shownPanel.m_imgHead)},
            {side + "name", drawnBox(*shownPanel.m_txtName)},
            {side + "draw button", drawnBox(*shownPanel.m_drawCard)},
        };
        for (std::size_t i = 0; i < shownPanel.m_cardUiList.size(); ++i) {
            pieces.emplace_back(side + "card " + std::to_string(i + 1), drawnBox(shownPanel.m_cardUiList[i]->object()));
        }
        return pieces;
    }
};

TEST_P(PlayedReplayLayoutTest, LaysOutBothSidesApart) {
    watchRecording();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runUntil([] { return panel(true).m_cardUiList.at(2)->cardData() != nullptr; }, 5)) << "cards dealt";
    savePicture("replay-" + sizeName({GetParam(), 0}));

    std::vector<std::pair<std::string, ScreenBox>> pieces = sideOf(true);
    std::ranges::copy(sideOf(false), std::back_inserter(pieces));
    for (const char* control : {"btnPause", "btnFastForward", "btnClose"}) {
        pieces.emplace_back(control, drawnBox(*shown("Canvas", std::string("pnlPlayController/") + control)));
    }
    pieces.emplace_back("clock", drawnBox(*shown("Canvas", "gameTime")));
    const ScreenBox screen{glm::vec2(0), glm::vec2(m_size)};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_TRUE(screen.contains(pieces[i].second)) << pieces[i].first << " " << describe(pieces[i].second);
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            EXPECT_FALSE(pieces[i].second.overlaps(pieces[j].second))
                << pieces[i].first << " " << describe(pieces[i].second) << " overlaps " << pieces[j].first << " "
                << describe(pieces[j].second);
        }
    }
    // Each name stands on its own status box, along its width.
    for (const bool left : {true, false}) {
        const ScreenBox name = drawnBox(*panel(left).m_txtName);
        const ScreenBox status = drawnBox(panel(left).object().at("status"));
        EXPECT_NEAR(name.min.y, status.max.y, 6) << "on the box";
        EXPECT_NEAR(name.min.x, status.min.x, 1);
        EXPECT_NEAR(name.max.x, status.max.x, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayedReplayLayoutTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1920, 1080)),
                         PlayedAtSize::sizeName);

} // namespace
} // namespace kelvarra::test
