/*
 * Drives the card hand of an offline battle with made-up pointer, stick and button input and
 * checks which command comes out. The first fixture loads a battle, runs it for five seconds,
 * fills the local player's energy and lets the tests call the slots and the status panel directly
 * or feed the scripted device. Commands show up as PlacedCard, ChangedCard and DrawCard on the
 * battle connection, or as UDPManager's gameCommand for a surrender. A second fixture uses another
 * map, where reach is measured from the troop's front and not from the hero.
 */
#include "battle/GameData.h"
#include "battle/units/UnitHero.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "map/terrain/Node.h"
#include "map/terrain/PathRequestManager.h"
#include "net/UDPManager.h"
#include "scene/SceneTest.h"
#include "scene/hand/BattleCardDragCancelRange.h"
#include "scene/hand/BattleCardUI.h"
#include "scene/player/PlayerLocal.h"
#include "scene/status/BattlePlayerStatus.h"

namespace kelvarra::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

const std::string kPush = "music/effects/battle_card_push.wav";
const std::string kError = "music/effects/battle_card_push_error.wav";

/// An offline battle that has run past its countdown, with the local player's hand shown.
class HandTest : public SceneTest {
protected:
    HandTest() {
        // Provided before load(), so the scene finds the scripted device from its first frame on.
        m_engine.provide<engine::InputDevice>(m_input);
        load();
        loadedMediator();
        runScene(5 * 60);
        local().m_nEnergy = GameData::g_nMaxEnergy;
        runScene(1);
        // Cleared last, so that a sound from the start of the battle cannot pass for one that a
        // test's own drag has caused.
        m_screen->sounds.clear();
    }

    static PlayerLocal& local() { return dynamic_cast<PlayerLocal&>(*GameData::connection().m_player); }
    /// The first slot that shows a card which is no magic.
    static BattleCardUI& soldierSlot() {
        for (const auto& slot : local().m_cardUiList) {
            if (slot->cardData() != nullptr && slot->cardData()->m_cardBase->m_cardType != CardType::Magic) {
                return *slot;
            }
        }
        throw std::logic_error("no soldier in the hand");
    }
    // Gives the screen point of a spot dx world units along x from where the hero stands now, at
    // the hero's own z. The tests take 1 and 2 for a spot within reach and 4.7 for one beyond it.
    static glm::vec2 besideHero(float dx) {
        const FixVector3& hero = local().m_hero->m_fixv3LogicPosition;
        return RecordingScreen::screenOf(hero.x.toFloat() + dx, hero.z.toFloat());
    }
    // Plays a whole drag with no frame between its events. All three carry the same pointer id and
    // the target position, so the slot sees one finger that is at its goal from the start.
    static void drag(BattleCardUI& slot, glm::vec2 to) {
        slot.OnBeginDrag({.pointerId = 3, .position = to});
        slot.OnDrag({.pointerId = 3, .position = to});
        slot.OnEndDrag({.pointerId = 3, .position = to});
    }
    static const BattleConnection& connection() { return GameData::connection(); }
    void expectNoCommand() const {
        EXPECT_FALSE(connection().PlacedCard);
        EXPECT_FALSE(connection().ChangedCard);
        EXPECT_FALSE(connection().DrawCard);
        EXPECT_EQ(UDPManager::Instance().gameCommand, Packet::Normal);
    }

    std::shared_ptr<engine::ScriptedInputDevice> m_input = std::make_shared<engine::ScriptedInputDevice>();
};

TEST_F(HandTest, TheHandIsLaidOutFromTheRightAndFollowsThePlayersCards) {
    ASSERT_EQ(local().m_cardUiList.size(), 5U);
    for (int i = 0; i < 5; ++i) {
        // Slot 0 sits at x = 660 and each next one 165 further left: 495, 330, 165 and 0 for slot
        // 4.
        EXPECT_EQ(local().m_cardUiList[i]->object().transform().localPosition().x, 660 - 165 * i);
        const CardData* const shown = local().m_cardUiList[i]->cardData();
        // Slots past the end of the hand must show null; with four cards that is slot 4.
        EXPECT_EQ(shown, i < std::ssize(local().m_listCards) ? local().m_listCards[i] : nullptr);
    }
}

TEST_F(HandTest, ADragNearTheHeroPlacesTheCardAndNothingElse) {
    BattleCardUI& slot = soldierSlot();
    drag(slot, besideHero(2));
    ASSERT_TRUE(connection().PlacedCard);
    EXPECT_EQ(connection().PlacedCard->m_nSlotId, slot.cardData()->m_nSlotId);
    EXPECT_FALSE(connection().ChangedCard);
    EXPECT_FALSE(connection().DrawCard);
    EXPECT_THAT(m_screen->sounds, Contains(kPush));
    EXPECT_FALSE(slot.Selected());
    EXPECT_TRUE(slot.isray);
}

TEST_F(HandTest, ADropOutOfReachPlaysTheErrorAndPlacesNothing) {
    drag(soldierSlot(), besideHero(4.7F));
    EXPECT_THAT(m_screen->sounds, Contains(kError));
    expectNoCommand();
}

TEST_F(HandTest, ADropOnTheCancelZonePlaysNothing) {
    engine::Object& overlay = engine::Object::create("overlay");
    overlay.addComponent<engine::UiRect>();
    overlay.addComponent<engine::UiCanvas>();
    engine::Object& zone = engine::Object::create("cancel", &overlay);
    zone.addComponent<engine::UiRect>().stretch();
    engine::Object& range = engine::Object::create("range1", &zone);
    auto& rect = range.addComponent<engine::UiRect>();
    rect.setFixed({0, 0}, {40, 40});
    // The zone lies at the very point of the drop. A drop 2 units from the hero places a card in
    // the test above, so the missing command here is the zone's doing.
    rect.position = besideHero(2);
    zone.addComponent<BattleCardDragCancelRange>().range1 = rect;
    runScene(1);
    drag(soldierSlot(), besideHero(2));
    EXPECT_THAT(m_screen->sounds, Not(Contains(kPush)));
    EXPECT_THAT(m_screen->sounds, Not(Contains(kError)));
    expectNoCommand();
    EXPECT_FALSE(zone.active()) << "hidden again";
}

TEST_F(HandTest, AClickSelectsAndATapOnTheGroundPlaces) {
    BattleCardUI& slot = soldierSlot();
    slot.OnPointerClick({});
    EXPECT_TRUE(slot.Selected());
    EXPECT_EQ(local().SelectedCardUI(), &slot);
    // The press and the release fall in separate frames: the press alone must give no command, and
    // the release places the selected card and clears the selection.
    m_input->down(0, besideHero(1));
    runScene(1);
    expectNoCommand();
    m_input->up(0, besideHero(1));
    runScene(1);
    EXPECT_TRUE(connection().PlacedCard);
    EXPECT_EQ(local().SelectedCardUI(), nullptr);
}

TEST_F(HandTest, AnUnaffordableCardCannotBeDraggedOrPlaced) {
    local().m_nEnergy = 0;
    runScene(1);
    BattleCardUI& slot = soldierSlot();
    ASSERT_FALSE(slot.CanDrag());
    drag(slot, besideHero(1));
    // Called directly, PlaceCard must refuse by itself and not lean on the drag having been
    // stopped. At 1 unit from the hero, distance is no reason for the refusal.
    slot.PlaceCard(besideHero(1), false);
    expectNoCommand();
}

TEST_F(HandTest, TheChangeAndDrawButtonsAndTheSurrenderEachMakeTheirOwnCommand) {
    BattlePlayerStatus& status = *local().battlePlayerStatus;
    status.OnClickChangeCards();
    EXPECT_TRUE(connection().ChangedCard);
    EXPECT_FALSE(connection().DrawCard);
    EXPECT_FALSE(connection().PlacedCard);
    // Reset by hand, as no frame runs here to take the command away; otherwise the check after the
    // draw would still see it.
    GameData::connection().ChangedCard = false;

    // A draw needs room in the hand and an empty deck.
    local().m_listCards.pop_back();
    local().m_listDecks.clear();
    status.OnClickDrawCard();
    EXPECT_TRUE(connection().DrawCard);
    EXPECT_FALSE(connection().ChangedCard);
    GameData::connection().DrawCard = false;

    m_mediator->OnClickSurrenderOnline();
    EXPECT_EQ(UDPManager::Instance().gameCommand, Packet::Surrender);
    EXPECT_FALSE(connection().PlacedCard);
}

TEST_F(HandTest, TheSecondDragOfACardReusesItsPreview) {
    BattleCardUI& slot = soldierSlot();
    CardData& card = *slot.cardData();
    const auto dragTo = [&slot](glm::vec2 to) {
        slot.OnBeginDrag({.pointerId = 3, .position = to});
        slot.OnDrag({.pointerId = 3, .position = to});
        slot.OnEndDrag({.pointerId = 3, .position = to});
    };
    dragTo(besideHero(4.7F));
    BattleUnitObject* const preview = card.battleUnitObject;
    // Without this check, two null pointers would pass the comparison at the end.
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(std::ranges::none_of(local().m_listUnits, [preview](auto* unit) { return unit == preview; }));
    dragTo(besideHero(4.8F));
    EXPECT_EQ(card.battleUnitObject, preview);
}

TEST_F(HandTest, ThePanelGraysTheChangeButtonForGoodOnceNoChangeIsLeft) {
    BattlePlayerStatus& status = *local().battlePlayerStatus;
    EXPECT_FALSE(status.changeDisabled());
    local().m_nChangeCardTimes = local().m_nMaxChangeCardTimes;
    runScene(1);
    EXPECT_TRUE(status.changeDisabled());
    // Giving the changes back does not undo it: the disabled state is kept once it is reached, and
    // the click below makes no command although the count would allow one.
    local().m_nChangeCardTimes = 0;
    runScene(1);
    EXPECT_TRUE(status.changeDisabled());
    status.OnClickChangeCards();
    EXPECT_FALSE(connection().ChangedCard);
}

TEST_F(HandTest, TheStickSteersOnlyAHeroThatCanMove) {
    // The stick is scaled to length 1: {3, 4} has length 5, which gives {0.6, 0.8}.
    local().OnJoystickChanged({3, 4});
    EXPECT_EQ(local().JoystickPosition(), glm::vec2(0.6F, 0.8F));
    local().m_hero->m_bKilled = true;
    EXPECT_EQ(local().JoystickPosition(), glm::vec2());
    local().m_hero->m_bKilled = false;
    // Zero has no direction, and dividing it by its length would give NaN, so it must come back as
    // plain zero.
    local().OnJoystickChanged({0, 0});
    EXPECT_EQ(local().JoystickPosition(), glm::vec2());
}

/// A stick move waits for the next send tick, which comes within a logic frame; its command moves the hero in the
/// logic frame after, seen in the rendered frame that runs it. Each phase of the rendered frames against the logic
/// frames is tried.
TEST_F(HandTest, AStickMoveReachesTheHeroWithinALogicFrameAndARenderedFrameOfTheNextSendTick) {
    // Rendered frames per logic frame at 60 a second. Rounding matters, since a fixed-point length
    // may lie just under the true one: a stored 0.0666 gives 3.996, which must count as 4 and not
    // 3.
    const int renderedPerLogic = static_cast<int>(std::lround(GameData::g_fixFrameLen.toFloat() * 60));
    std::vector<int> delays;
    for (int phase = 0; phase < renderedPerLogic; ++phase) {
        runScene(1 + phase);
        const FixVector3 before = local().m_hero->m_fixv3LogicPosition;
        // The direction alternates, so the hero swings about its place and does not walk further
        // off with each round.
        local().OnJoystickChanged({phase % 2 == 0 ? 1.0F : -1.0F, 0});
        int rendered = 0;
        // The limit ends the wait for a hero that does not move; its delay of ten logic frames
        // then fails the upper bound below.
        while (local().m_hero->m_fixv3LogicPosition == before && rendered < 10 * renderedPerLogic) {
            runScene(1);
            ++rendered;
        }
        delays.push_back(rendered);
        local().OnJoystickChanged({0, 0});
        // Three logic frames let the stop take effect, so the next round's start position belongs
        // to a hero at rest.
        runScene(3 * renderedPerLogic);
    }
    for (const int delay : delays) {
        EXPECT_GE(delay, 1);
        // One logic frame until the send tick, one until the command runs and one rendered frame
        // to show it: with 4 rendered per logic frame, at most 9.
        EXPECT_LE(delay, 2 * renderedPerLogic + 1);
    }
}

} // namespace
} // namespace kelvarra::test

namespace kelvarra::test {
namespace {

/// The face-to-face map, where the friendly front decides and the hero's death does not.
class FaceToFaceHandTest : public SceneTest {
protected:
    FaceToFaceHandTest() {
        load(false, "b-face");
        loadedMediator();
        runScene(5 * 60);
        local().m_nEnergy = GameData::g_nMaxEnergy;
        runScene(1);
    }
    static PlayerLocal& local() { return dynamic_cast<PlayerLocal&>(*GameData::connection().m_player); }
    static BattleCardUI& slot() { return *local().m_cardUiList.front(); }
    /// The farthest that troop 1's units see along x.
    static Fix64 front() {
        // With no units at all the result stays at -100. A unit at x = 3 that sees 5 far makes it
        // at least 8.
        Fix64 farthest = -100;
        for (const Player* player : local().troop().m_listPlayer) {
            for (const BattleUnitObject* unit : player->m_listUnits) {
                farthest = Fix64::Max(farthest, unit->m_fixv3LogicPosition.x + unit->m_unitBase->m_unitVisionDistance);
            }
        }
        return farthest;
    }
    /// A z at which the cell under x is buildable.
    static std::optional<Fix64> buildableRowAt(Fix64 x) {
        // Rows are tried from -12 upwards and the first fit wins. The node can be null, so that is
        // tested before its flags.
        for (int z = -12; z <= 12; ++z) {
            const Node* const node = PathRequestManager::NodeFromWorldPoint({x, 0, Fix64(z)});
            if (node != nullptr && node->walkable && node->buildable) {
                return Fix64(z);
            }
        }
        return std::nullopt;
    }
};

TEST_F(FaceToFaceHandTest, TroopOnePlacesUpToItsFrontOnBuildableGroundAlone) {
    ASSERT_FALSE(local().m_cardUiList.empty());
    ASSERT_NE(slot().cardData(), nullptr);
    const Fix64 behind = front() - 1;
    const std::optional<Fix64> z = buildableRowAt(behind);
    ASSERT_TRUE(z) << "the map has buildable ground behind the front";
    EXPECT_TRUE(slot().CheckPositionInRange(behind, *z));
    EXPECT_FALSE(slot().CheckPositionInRange(front() + Fix64(0.1F), *z)) << "past the front";
    EXPECT_FALSE(slot().CheckPositionInRange(behind, Fix64(1000))) << "off the grid's buildable cells";

    // No hero is needed here: a drop behind the front places the card.
    ASSERT_EQ(local().liveHero(), nullptr);
    const glm::vec2 at = RecordingScreen::screenOf(behind.toFloat(), z->toFloat());
    slot().OnBeginDrag({.pointerId = 2, .position = at});
    slot().OnDrag({.pointerId = 2, .position = at});
    slot().OnEndDrag({.pointerId = 2, .position = at});
    EXPECT_TRUE(GameData::connection().PlacedCard);
}

} // namespace
} // namespace kelvarra::test
