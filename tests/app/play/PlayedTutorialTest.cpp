#include "app/play/PlayedApp.h"
#include "battle/units/UnitArsenalTower.h"
#include "battle/units/UnitTreasure.h"
#include "map/modes/MapNavHelp.h"
#include "scene/hand/BattleCardUI.h"

#include <glm/common.hpp>

namespace kelvarra::test {
namespace {

/// The tutorial from its card on the main screen, played through the pointer: the guide's lines, the stick, the
/// cards, and the fight.
class PlayedTutorialTest : public PlayedApp {
protected:
    static MapNavHelp& tutorial() { return dynamic_cast<MapNavHelp&>(*GameData::g_map); }
    static int step() { return tutorial().m_step; }

    /// Waits for the guide and reads `lines` of it with its "Next" button; the battle holds still meanwhile.
    void readGuide(int lines, float seconds = 10, bool resumes = true) {
        for (int line = 0; line < lines; ++line) {
            ASSERT_TRUE(runUntil([] { return button("Next") != nullptr; }, seconds))
                << "the guide speaks at step " << step();
            EXPECT_TRUE(GameData::g_bPause) << "the battle waits for the guide at step " << step();
            click("Next");
        }
        EXPECT_EQ(GameData::g_bPause, !resumes) << "at step " << step();
    }
    static std::function<bool()> stepAfter(int waiting) {
        return [waiting] { return step() > waiting; };
    }
    static bool nearHeroOf(glm::vec3 ground) {
        const glm::vec3 hero = groundOf(local()->m_hero->m_fixv3LogicPosition);
        return glm::length(glm::vec2(hero.x - ground.x, hero.z - ground.z)) < 0.3F;
    }
    /// Waits, standing still, for the step after `waiting`.
    void awaitStepAfter(int waiting, float seconds) {
        EXPECT_TRUE(runUntil([waiting] { return step() > waiting; }, seconds)) << "still at step " << step();
    }
    /// A hand slot whose card has `cardId`.
    static BattleCardUI* slotOf(int cardId) {
        for (BattleCardUI* const slot : slots()) {
            if (slot->cardData() != nullptr && slot->cardData()->m_cardBase->m_nCardId == cardId) {
                return slot;
            }
        }
        return nullptr;
    }
    /// A slot whose card places units and can be paid for now.
    static BattleCardUI* affordableTroops() {
        for (BattleCardUI* const slot : slots()) {
            const CardData* const card = slot->cardData();
            if (card != nullptr && slot->CanDrag() && card->m_cardBase->m_cardType != CardType::Magic) {
                return slot;
            }
        }
        return nullptr;
    }
    void dragCard(const BattleCardUI& slot, glm::vec2 to) { drag(screenPoint(slot.object()), to); }

    /// The finger on the interface shows the picture `picture` at `scale` in a frame drawn around all of `target`,
    /// about its middle.
    void expectFingerFraming(const ScreenBox& target, const std::string& picture, float scale) {
        frame();
        ASSERT_TRUE(tutorial().m_finger2) << "the finger is shown at step " << step();
        const engine::Object& shownFrame = tutorial().m_finger2->at("Frame");
        ASSERT_TRUE(shownFrame.activeInHierarchy());
        EXPECT_THAT(shownFrame.component<engine::UiImage>().picture, testing::HasSubstr(picture));
        EXPECT_NEAR(shownFrame.transform().localScale().x / scale, 1.15F, 0.151F) << "pulsing from " << scale;
        const ScreenBox drawn = drawnBox(shownFrame);
        EXPECT_TRUE(drawn.contains(target)) << picture << " at " << describe(drawn) << " around " << describe(target);
        EXPECT_LT(glm::distance(drawn.centre(), target.centre()), 3) << picture << " about the middle of its target";
    }
    void expectFingerFraming(std::string_view target, const std::string& picture, float scale) {
        const engine::Object* const element = shown("Canvas", target);
        ASSERT_NE(element, nullptr) << target << " is shown";
        expectFingerFraming(drawnBox(*element), picture, scale);
    }
    /// The row of hand slots, empty ones included.
    ScreenBox handRow() const {
        ScreenBox row = drawnBox(slots().front()->object());
        for (const BattleCardUI* const slot : slots()) {
            row = row.joined(drawnBox(slot->object()));
        }
        return row;
    }

    /// The task panel stands below the clock, not over it, and shows `task`.
    static void expectTaskBelowTheClock(const std::string& task) {
        const engine::Object* const clock = shown("Canvas", "gameTime");
        engine::Object* const panel = tutorial().m_taskTips.get();
        ASSERT_NE(clock, nullptr);
        ASSERT_TRUE(panel != nullptr && panel->activeInHierarchy()) << "the task is shown";
        const engine::UiPlacement clockRect = clock->component<engine::UiRect>().placement();
        const engine::UiPlacement panelRect = panel->component<engine::UiRect>().placement();
        EXPECT_LT(panelRect.at({0.5F, 1}).y, clockRect.at({0.5F, 0}).y) << "below the clock";
        EXPECT_NEAR(panelRect.origin.x, clockRect.origin.x, 1);
        EXPECT_NEAR(clockRect.origin.y - panelRect.origin.y, 200, 1);
        EXPECT_EQ(panel->at("Text").component<engine::UiText>().text, task);
    }
    /// Golden arrows lie on the ground between the hero and the mark it is sent to, as the frame shows them.
    void expectArrowsToTheMark() {
        const engine::Object* const arrow = tutorial().m_routeArrow.get();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->name(), "Arrow");
        frame();
        const glm::vec3 hero = local()->m_hero->m_viewObject->transform().position();
        const glm::vec3 mark = tutorial().m_indicator->transform().position();
        const engine::Image picture = m_window->graphics()->readPixels();
        int golden = 0;
        constexpr int kSamples = 60;
        // Past the hero's own gold and short of the golden ring of the mark.
        for (int i = kSamples / 5; i < kSamples * 4 / 5; ++i) {
            const glm::vec3 ground = glm::mix(hero, mark, static_cast<float>(i) / kSamples) * glm::vec3(1, 0, 1);
            const glm::ivec2 at(screenPoint(ground));
            const std::size_t offset = 4 * (static_cast<std::size_t>(picture.height - 1 - at.y) * picture.width + at.x);
            const std::uint8_t* const pixel = &picture.rgba[offset];
            golden += pixel[0] > 200 && pixel[1] > 150 && pixel[2] < 120 ? 1 : 0;
        }
        EXPECT_GT(golden, 3) << "the arrows are drawn along the way";
    }
};

TEST_F(PlayedTutorialTest, GoesThroughEveryStepToTheWinScene) {
    ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
    click("Tutorial");
    awaitBattle();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(dynamic_cast<MapNavHelp*>(GameData::g_map.get()), nullptr);

    // The stick, and a walk to the first mark.
    readGuide(3);
    EXPECT_EQ(step(), 1);
    expectTaskBelowTheClock("请将首领移动到目标点");
    expectArrowsToTheMark();
    ASSERT_TRUE(walkHeroTo(tutorial().m_location1, stepAfter(1)));

    // The energy box in the middle, then the hero chest.
    readGuide(2);
    EXPECT_EQ(step(), 4);
    ASSERT_TRUE(walkHeroTo(tutorial().m_location5, stepAfter(4)));
    readGuide(2);
    EXPECT_EQ(step(), 7);
    ASSERT_TRUE(walkHeroTo(tutorial().m_location2, stepAfter(7), 40)) << "the chest is opened once it is paid for";

    // The tour of the heads-up display: the finger frames each piece that the guide talks about.
    const std::pair<std::string_view, const char*> tour[] = {
        {"RightPlayerInfo/status/card", "nh_frame_2"},
        {"RightPlayerInfo/status/energy", "nh_frame_2"},
        {"RightPlayerInfo/status/btnChangeCards", "nh_frame_3"},
    };
    for (const auto& [target, picture] : tour) {
        ASSERT_TRUE(runUntil([] { return button("Next") != nullptr; }, 10));
        expectFingerFraming(target, picture, 1);
        click("Next");
    }
    ASSERT_TRUE(runUntil([] { return button("Next") != nullptr; }, 10));
    expectFingerFraming(handRow(), "nh_frame_1", 1);
    readGuide(1);

    // The arsenal tower, and the hero card to hand it, framed in the hand.
    readGuide(3);
    EXPECT_EQ(step(), 11);
    ASSERT_TRUE(runUntil([] { return slotOf(628) != nullptr; }, 2)) << "the hero card is dealt";
    expectFingerFraming(drawnBox(slotOf(628)->object()), "nh_frame_3", 2.5F);
    const glm::vec3 tower = groundOf(tutorial().m_tower->m_fixv3LogicPosition);
    const glm::vec3 besideTower = tower + glm::vec3(0, 0, 2);
    ASSERT_TRUE(walkHeroTo(besideTower, [&] { return nearHeroOf(besideTower); }));
    ASSERT_TRUE(runUntil([] { return slotOf(628) != nullptr && slotOf(628)->CanDrag(); }, 20));
    // Until the fight, a card may go only to the tower: beside the hero it stays in the hand.
    dragCard(*slotOf(628), nearHero({-1.5F, 0, 0}));
    frames(10);
    ASSERT_NE(slotOf(628), nullptr) << "refused beside the hero";
    EXPECT_EQ(step(), 11);
    dragCard(*slotOf(628), screenPoint(tower));
    awaitStepAfter(11, 3);
    EXPECT_NE(tutorial().m_tower->m_currentPlayer, nullptr);

    // Five units of the player's own, placed around the hero; the finger frames the first card dealt for them.
    readGuide(1);
    EXPECT_EQ(step(), 13);
    ASSERT_TRUE(runUntil([] { return slots().front()->cardData() != nullptr; }, 2)) << "a card is dealt";
    expectFingerFraming(drawnBox(slots().front()->object()), "nh_frame_3", 2.5F);
    for (int tries = 0; tries < 20 && step() == 13; ++tries) {
        ASSERT_TRUE(runUntil([] { return affordableTroops() != nullptr || step() > 13; }, 30));
        if (step() == 13) {
            dragCard(*affordableTroops(), nearHero({1.5F, 0, 0}));
            runUntil([] { return step() > 13; }, 1);
        }
    }
    EXPECT_GE(local()->m_listUnits.size(), 5U);

    // The enemy comes, the ring closes in, and the hero goes to the middle.
    readGuide(1);
    EXPECT_NE(tutorial().m_player2, nullptr);
    EXPECT_EQ(step(), 15);
    readGuide(1, 30);
    EXPECT_EQ(step(), 16);
    ASSERT_TRUE(walkHeroTo(tutorial().m_location4, stepAfter(16)));
    EXPECT_EQ(step(), MapNavHelp::kLastStep);

    // The fight ends with a dead troop, and the closing line opens the win scene.
    readGuide(1, 120, false);
    EXPECT_TRUE(tutorial().m_player2->m_hero->m_bKilled || local()->m_hero->m_bKilled);
    ASSERT_TRUE(runUntil([] { return canvas("WinCanvas") != nullptr; }, 5));
    // The tutorial's end is no battle won, neither on its screen nor in the main screen's tally.
    EXPECT_EQ(shown("WinCanvas", "lblVerdict")->component<engine::UiText>().text, "Tutorial over");
    EXPECT_THAT(shown("WinCanvas", "Panel/Title")->component<engine::UiText>().text,
                testing::HasSubstr("The tutorial is over"));
    click("Continue");
    ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
    EXPECT_THAT(shown("Canvas", "lblTally")->component<engine::UiText>().text, testing::StartsWith("Won 0 · Lost 0"));
}

/// The guide's first lines: a line of the guide at the top and a tip placed beside the stick, at the screen's left.
class PlayedTutorialDialogTest : public PlayedAtSize {
protected:
    /// The dialog is drawn whole on the screen and clear of the minimap and the hero, its title in a row above its
    /// text, both within it.
    void expectWholeDialog(const std::string& text) {
        engine::Object* const panel = shown("NavHelpCanvas", "Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->at("lblText").component<engine::UiText>().text, text);
        EXPECT_EQ(panel->at("Title").component<engine::UiText>().text, "Guide");
        const ScreenBox screen{glm::vec2(0), glm::vec2(m_size)};
        const ScreenBox box = drawnBox(*panel);
        const ScreenBox title = drawnBox(panel->at("Title"));
        const ScreenBox lines = drawnBox(panel->at("lblText"));
        const ScreenBox next = drawnBox(panel->at("btnNext"));
        EXPECT_TRUE(screen.contains(box)) << describe(box) << " on the screen";
        const ScreenBox minimap = drawnBox(*shown("Canvas", "MiniMap"));
        EXPECT_FALSE(box.overlaps(minimap)) << describe(box) << " clear of the minimap " << describe(minimap);
        // The hero stands on its feet: about 120 interface units across and 180 high.
        const float unit = engine::UiCanvas::of(*panel)->scaleFactor(glm::vec2(m_size));
        const ScreenBox hero{nearHero() - glm::vec2(60, 0) * unit, nearHero() + glm::vec2(60, 180) * unit};
        EXPECT_FALSE(box.overlaps(hero)) << describe(box) << " clear of the hero " << describe(hero);
        for (const ScreenBox& part : {title, lines, next}) {
            EXPECT_TRUE(box.contains(part)) << describe(part) << " within " << describe(box);
        }
        EXPECT_GE(title.min.y, lines.max.y) << "the title " << describe(title) << " above the text " << describe(lines);
        EXPECT_FALSE(lines.overlaps(next)) << "the text " << describe(lines) << " beside the button " << describe(next);
    }
};

TEST_P(PlayedTutorialDialogTest, StaysWholeOnTheScreenWithItsTitleAboveItsText) {
    ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
    click("Tutorial");
    awaitBattle();
    ASSERT_TRUE(runUntil([] { return button("Next") != nullptr; }, 10));
    expectWholeDialog("欢迎来到Kelvarra，让我先来教教您，基本的对战技巧。");
    click("Next");
    ASSERT_TRUE(runUntil([] { return button("Next") != nullptr; }, 2));
    expectWholeDialog("这里是摇杆，可控制首领移动。");
    savePicture("tutorial-tip-" + sizeName({GetParam(), 0}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayedTutorialDialogTest,
                         testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720),
                                         glm::ivec2(1920, 1080), glm::ivec2(2560, 1080)),
                         PlayedAtSize::sizeName);

} // namespace
} // namespace kelvarra::test
