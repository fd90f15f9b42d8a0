#include "app/play/PlayedApp.h"
#include "battle/players/Troop.h"
#include "battle/players/TroopManager.h"
#include "battle/tables/CardBase.h"
#include "battle/units/UnitArsenalTower.h"
#include "engine/ui/UiSystem.h"
#include "scene/hand/BattleCardUI.h"

namespace kelvarra::test {
namespace {

/// The hand and the controls of a battle, played with the pointer: the tower defence, whose map has arsenal towers
/// that no computer player takes first.
class BattleHandTest : public PlayedApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
        click("Tower defence");
        awaitBattle();
    }

    /// The hand's cards, by slot.
    static std::vector<const CardData*> hand() {
        std::vector<const CardData*> cards;
        for (BattleCardUI* const slot : slots()) {
            cards.push_back(slot->cardData());
        }
        return cards;
    }
    static std::size_t unitCount() { return local()->m_listUnits.size(); }
    /// Waits for a slot that can be played now and whose card is of `type`, or of any kind but magic when none.
    BattleCardUI* awaitPlayable(std::optional<CardType> type = {}, float seconds = 30) {
        BattleCardUI* found = nullptr;
        runUntil(
            [&] {
                for (BattleCardUI* const slot : slots()) {
                    const CardData* const card = slot->cardData();
                    if (card != nullptr && slot->CanDrag() &&
                        (type ? card->m_cardBase->m_cardType == *type
                              : card->m_cardBase->m_cardType != CardType::Magic)) {
                        found = slot;
                        return true;
                    }
                }
                return false;
            },
            seconds);
        return found;
    }
    /// Presses on a card and moves it, still held, to `to`.
    void pickUp(const BattleCardUI& slot, glm::vec2 to) {
        const glm::vec2 from = screenPoint(slot.object());
        ASSERT_TRUE(reaches(from, slot.object()));
        press(from);
        for (int step = 1; step <= 6; ++step) {
            moveTo(from + (to - from) * (static_cast<float>(step) / 6));
        }
    }
    /// Whether a command is still on its way: a placement in flight would change the hand a frame later.
    void settle() { frames(8); }
    /// The nearest arsenal tower of the neutral troop to the local hero.
    static UnitArsenalTower* nearestArsenalTower() {
        UnitArsenalTower* nearest = nullptr;
        float best = 1e9F;
        const glm::vec3 hero = groundOf(local()->m_hero->m_fixv3LogicPosition);
        for (const Player* const player :
             GameData::g_troopManager.getTroop(TroopManager::TreasureTroopId)->m_listPlayer) {
            for (BattleUnitObject* const unit : player->m_listUnits) {
                if (auto* const tower = dynamic_cast<UnitArsenalTower*>(unit); tower != nullptr && !tower->m_bKilled) {
                    const float distance = glm::length(groundOf(tower->m_fixv3LogicPosition) - hero);
                    if (distance < best) {
                        best = distance;
                        nearest = tower;
                    }
                }
            }
        }
        return nearest;
    }
};

TEST_F(BattleHandTest, DraggingTheFieldCarriesThePictureWithThePointer) {
    ASSERT_FALSE(HasFatalFailure());
    frames(20);
    const glm::ivec2 hero(nearHero({0, 0.6F, 0}));
    const engine::Image before = m_window->graphics()->readPixels();
    const glm::vec2 from = glm::vec2(hero) + glm::vec2(70, 60);
    ASSERT_EQ(engine::service<engine::UiSystem>().raycast(from), nullptr) << "the drag starts on the bare field";
    const glm::vec2 pointerMove(-140, -50);
    drag(from, from + pointerMove, 8);
    // The drag begins at its first step, past the ten pixels that make a press a drag, and from there the ground
    // under the pointer stays under it.
    const glm::ivec2 shift(glm::round(pointerMove * (7.0F / 8)));
    frames(2);
    savePicture("field-drag");
    const engine::Image after = m_window->graphics()->readPixels();
    // The hero, drawn where the pointer took the ground it stood on, and no longer where it stood.
    const auto changed = [&](glm::ivec2 centre, glm::ivec2 offset) {
        int count = 0;
        for (int y = -24; y <= 24; ++y) {
            for (int x = -24; x <= 24; ++x) {
                const glm::ivec2 at = centre + glm::ivec2(x, y);
                const glm::ivec4 now = pixelOf(after, at);
                const glm::ivec4 then = pixelOf(before, at - offset);
                count += glm::all(glm::lessThanEqual(glm::abs(now - then), glm::ivec4(30))) ? 0 : 1;
            }
        }
        return count;
    };
    const int stayed = changed(hero, {});
    const int carried = changed(hero + shift, shift);
    EXPECT_GT(stayed, 300);
    EXPECT_LT(carried * 2, stayed);
    EXPECT_NEAR(nearHero({0, 0.6F, 0}).x, static_cast<float>(hero.x + shift.x), 2);
    EXPECT_NEAR(nearHero({0, 0.6F, 0}).y, static_cast<float>(hero.y + shift.y), 2);
}

TEST_F(BattleHandTest, CardsGoWhereThePointerPutsThemAndTheControlsAnswer) {
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(slots().size(), 5U);

    // A soldier card on a neutral arsenal tower makes the tower fight for the player.
    UnitArsenalTower* const tower = nearestArsenalTower();
    ASSERT_NE(tower, nullptr) << "the map has arsenal towers";
    const glm::vec3 towerAt = groundOf(tower->m_fixv3LogicPosition);
    const auto besideTower = [&] {
        return glm::length(groundOf(local()->m_hero->m_fixv3LogicPosition) - towerAt) < 2.5F;
    };
    ASSERT_TRUE(walkHeroTo(towerAt, besideTower, 30));
    const BattleCardUI* const soldier = awaitPlayable(CardType::Soldier);
    ASSERT_NE(soldier, nullptr);
    drag(screenPoint(soldier->object()), screenPoint(towerAt));
    settle();
    EXPECT_EQ(tower->m_currentPlayer, local());

    // A new hand, once.
    const auto dealt = hand();
    ASSERT_TRUE(runUntil([] { return button("New hand") != nullptr; }, 1));
    click("New hand");
    settle();
    EXPECT_EQ(local()->m_nChangeCardTimes, 1);
    EXPECT_NE(hand(), dealt);

    // Dropped on the cancel zone, a card stays in the hand and costs nothing.
    BattleCardUI* slot = awaitPlayable();
    ASSERT_NE(slot, nullptr);
    const CardData* card = slot->cardData();
    int energy = local()->m_nEnergy;
    std::size_t units = unitCount();
    pickUp(*slot, nearHero({1.5F, 0, 0}));
    engine::Object* const cancel = shown("Canvas", "CancelZone/range1");
    ASSERT_NE(cancel, nullptr) << "a dragged card shows the cancel zone";
    moveTo(screenPoint(*cancel));
    release(screenPoint(*cancel));
    settle();
    EXPECT_EQ(shown("Canvas", "CancelZone/range1"), nullptr);
    EXPECT_FALSE(local()->PlaceZoneVisible());
    EXPECT_EQ(slot->cardData(), card);
    EXPECT_GE(local()->m_nEnergy, energy);
    EXPECT_EQ(unitCount(), units);

    // Far outside the ring around the hero, a drop places nothing either.
    drag(screenPoint(slot->object()), nearHero({7, 0, 0}));
    settle();
    EXPECT_EQ(slot->cardData(), card);
    EXPECT_EQ(unitCount(), units);

    // Inside the ring it places the card's units.
    drag(screenPoint(slot->object()), nearHero({1.5F, 0, 0}));
    settle();
    EXPECT_GT(unitCount(), units);
    EXPECT_EQ(std::ranges::count(hand(), card), 0);

    // A click selects a card and a tap on the ground plays it.
    slot = awaitPlayable();
    ASSERT_NE(slot, nullptr);
    card = slot->cardData();
    units = unitCount();
    click(slot->object());
    EXPECT_TRUE(slot->Selected());
    EXPECT_TRUE(local()->PlaceZoneVisible());
    const glm::vec2 ground = nearHero({0, 0, -1.5F});
    press(ground);
    release(ground);
    settle();
    EXPECT_FALSE(slot->Selected());
    EXPECT_GT(unitCount(), units);
    EXPECT_EQ(std::ranges::count(hand(), card), 0);

    // With the deck used up, a card is drawn for energy.
    ASSERT_TRUE(runUntil(
        [&] {
            if (local()->getDecksCount() == 0 && button("Draw") != nullptr && local()->m_listCards.size() < 5) {
                return true;
            }
            if (BattleCardUI* const playable = awaitPlayable({}, 0); playable != nullptr) {
                drag(screenPoint(playable->object()), nearHero({1.5F, 0, 0}));
            }
            return false;
        },
        120))
        << local()->getDecksCount() << " cards left to draw";
    settle();
    const std::size_t held = local()->m_listCards.size();
    ASSERT_TRUE(runUntil([] { return local()->m_nEnergy >= GameData::g_nDrawCardEnergy; }, 10));
    const auto before = hand();
    click("Draw");
    ASSERT_TRUE(runUntil([&] { return local()->m_listCards.size() == held + 1; }, 5));
    // The drawn card flies from the draw button into its slot, where it stands 0.6 s later.
    BattleCardUI* drawnSlot = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            for (BattleCardUI* const shownSlot : slots()) {
                if (shownSlot->cardData() != nullptr && std::ranges::count(before, shownSlot->cardData()) == 0) {
                    drawnSlot = shownSlot;
                }
            }
            return drawnSlot != nullptr;
        },
        1));
    engine::Object& root = drawnSlot->object().at("root");
    const glm::vec2 start = screenPoint(root);
    runUntil([] { return false; }, 0.6F);
    EXPECT_TRUE(root.activeInHierarchy());
    EXPECT_GT(glm::distance(start, screenPoint(drawnSlot->object())), 20) << "it starts at the draw button";
    EXPECT_NEAR(screenPoint(root).x, screenPoint(drawnSlot->object()).x, 2);
    EXPECT_NEAR(screenPoint(root).y, screenPoint(drawnSlot->object()).y, 2);

    // Surrender asks first; a cancel goes on with the battle, an OK ends it as lost.
    click("Surrender");
    click("Cancel");
    frames(5);
    EXPECT_FALSE(GameData::g_bPause);
    EXPECT_EQ(canvas("LoseCanvas"), nullptr);
    click("Surrender");
    click("OK");
    ASSERT_TRUE(runUntil([] { return canvas("LoseCanvas") != nullptr; }, 5));
    EXPECT_TRUE(GameData::g_bPause);
    EXPECT_EQ(shown("LoseCanvas", "lblVerdict")->component<engine::UiText>().text, "Defeat");
    click("Continue");
    EXPECT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
}

} // namespace
} // namespace kelvarra::test
