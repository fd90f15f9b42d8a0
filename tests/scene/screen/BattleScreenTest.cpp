/*
 * Drives the real battle scene with pointer events and checks both the game state and the pixels
 * drawn. SetUp copies the packed content, puts a bare field over it, fills the global battle
 * state, loads the scene and closes the help, so each test starts with a running battle. The
 * helpers turn canvas elements and ground points into screen pixels, feed presses, moves and
 * releases with frames between them, and compare pictures taken before and after. Each test runs
 * at two screen sizes.
 */
#include "app/GameTypes.h"
#include "app/services/SimpleLoader.h"
#include "battle/ConfigDataUtils.h"
#include "battle/GameData.h"
#include "battle/tables/CardBase.h"
#include "battle/units/UnitHero.h"
#include "engine/assets/Package.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/notify/Facade.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "net/UDPManager.h"
#include "platform/sdl/SdlFonts.h"
#include "scene/hand/BattleCardUI.h"
#include "scene/hud/HeadsUp.h"
#include "scene/mediator/BattleUI.h"
#include "scene/player/PlayerLocal.h"
#include "scene/ports/UiBattleScreen.h"
#include "scene/status/BattlePlayerStatus.h"
#include "support/ScreenTest.h"
#include "trace/BattleFile.h"
#include "trace/Field.h"
#include "trace/RecordedConnection.h"
#include "view/effects/LoadPreloadRes.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace kelvarra::test {
namespace {

using engine::PointerEvent;

// The package keeps the path's spelling while the file is written in lower case, so
// "Level/Map1/Positions" lands in res/level/map1/positions.object.
void install(const std::string& folder, const std::string& path, const std::string& json) {
    const std::string package = "Res/" + path + ".object";
    engine::files::write(folder + "/" + engine::lowerCase(package), engine::PackageContent{package, json}.encode());
}

/// The battle scene of the packed content, on an offscreen screen, with the standard check battle played offline by
/// player 1 on a bare green field.
class BattleScreenTest : public ScreenTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        // The size comes from the test's parameter and is set before the base class starts its own
        // set-up.
        m_size = GetParam();
        ScreenTest::SetUp();
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        // The packed content goes in before installField, whose files must be written last to take
        // the place of packed ones with the same path.
        std::filesystem::copy(KELVARRA_BINARY_DIR "/kelvarra!assets", m_installed,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        declareGameTypes();
        BattleScreen::setCurrent(std::make_shared<UiBattleScreen>());
        // Puts the preload position at the end of its list, so none of the entries count as still
        // to be loaded.
        LoadPreloadRes::index = LoadPreloadRes::PreloadList.size();
        installField();
        prepareBattle();
        // The scene is loaded only after the field, the connection and the tables are in place,
        // because its mediator builds the battle from them.
        SimpleLoader::LoadScene("BattleScene");
        // Loading is spread over frames, so the loop runs them until the battle logic exists. The
        // limit of 200 frames, about 3.3 seconds of game time, turns a load that never ends into a
        // failed assertion below.
        for (int i = 0; i < 200 && (findMediator() == nullptr || findMediator()->battleLogic == nullptr); ++i) {
            runFrames(1, 1.0F / 60);
        }
        ASSERT_NE(findMediator(), nullptr) << "the scene has its canvas";
        ASSERT_NE(findMediator()->battleLogic, nullptr);
        runFrames(4 * 60, 1.0F / 60);
        savePicture("battle-help-" + sizeName());
        dismissHelp();
    }
    void TearDown() override {
        BattleScreen::setCurrent(nullptr);
        // These globals outlive the test, so they are cleared before the next parameter or test
        // sets up its own battle.
        GameData::g_map = nullptr;
        GameData::Clear();
        GameData::g_connection = nullptr;
        for (const std::string& error : m_log.errors()) {
            std::cout << "logged: " << error << '\n';
        }
        ScreenTest::TearDown();
    }

    void installField() const {
        // The box is 1 thick and centred at -0.5, which puts its top at height 0; screen points
        // are projected from that same height.
        install(m_installed, "Level/Map1/MapLevel1", R"({"layer": 9, "children": [{"name": "d1", "layer": 9,
            "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 40]}}}]})");
        install(m_installed, "Level/Map1/Positions", R"({"children": [
            {"name": "BaseList", "children": [{"name": "1", "position": [-3, 0, -1]}, {"name": "2", "position": [13.9, 0, 1.63]}]},
            {"name": "TowerList", "children": [{"name": "1", "position": [-7.83, 0, 4.83]},
                {"name": "2", "position": [-5.86, 0, -5.83]}, {"name": "3", "position": [7.62, 0, -5.32]},
                {"name": "4", "position": [6.19, 0, 5.99]}]}]})");
        // This grid names no cell data, only its size and node radius.
        install(m_installed, "Prefabs/Battle/AStarMap1",
                R"({"components": {"Terrain": {"gridWorldSize": [44, 30], "nodeRadius": 0.5}}})");
    }
    void prepareBattle() {
        const BattleFile file = BattleFile::read(KELVARRA_SOURCE_DIR "/tests/battles/b-standard.json");
        // The packet is copied from a temporary connection, so the change to player 0 stays out of
        // the recording.
        auto packet = std::make_shared<Packet::GameInitPacket>(*RecordedConnection(file.battle).initPacket());
        packet->mutable_players(0)->set_aiopen(0);
        UDPManager::Instance().Init(1, packet, readMapInfo(file.battle.at("mapInfo")));
        GameData::g_bRplayMode = false;
        GameData::g_GameType = packet->gametype();
        loadCatalogues(file.tables);
        ConfigDataUtils::Instance().setData(nlohmann::json::parse(file.battle.at("config").text()));
    }

    static BattleMediator* findMediator() {
        // Each link may still be absent while the scene loads. The method then gives null, which
        // lets SetUp poll it between frames.
        engine::Object* const canvas = engine::world().find("Canvas");
        const BattleUI* const root = canvas != nullptr ? canvas->getComponent<BattleUI>() : nullptr;
        return root != nullptr && root->facade ? root->facade->m.get() : nullptr;
    }
    /// The first battle of its kind shows the help; its button closes it.
    void dismissHelp() {
        engine::Object& help = engine::world().find("Canvas")->at("pnlHelpTop");
        ASSERT_TRUE(help.active());
        // A placement is in canvas units while pointer events are in screen pixels, hence the
        // factor.
        const glm::vec2 at = help.component<engine::UiRect>().placement().at({0.5F, 0.5F}) * uiScale();
        feed(PointerEvent{PointerEvent::Kind::Down, 2, at});
        // Press and release fall in separate frames, so the interface sees the button held before
        // it is let go.
        runFrames(1, 1.0F / 60);
        feed(PointerEvent{PointerEvent::Kind::Up, 2, at});
        runFrames(1, 1.0F / 60);
        EXPECT_FALSE(help.active());
        EXPECT_FALSE(engine::world().find("Canvas")->at("pnlHelp").active());
    }
    /// Screen pixels for one unit of the battle's canvas.
    float uiScale() const {
        return engine::world().find("Canvas")->component<engine::UiCanvas>().scaleFactor(glm::vec2(m_size));
    }
    // The cast to a reference throws if the connection's player is not a local one, so a wrong
    // set-up fails at once.
    static PlayerLocal& local() { return dynamic_cast<PlayerLocal&>(*GameData::connection().m_player); }
    /// Screen pixels of a ground point, through the main camera.
    static glm::vec2 screenOf(const glm::vec3& ground) {
        // The conversion to two components drops the depth.
        return glm::vec2(engine::Camera::main()->worldToScreen(ground));
    }
    static glm::vec2 centreOf(const BattleCardUI& slot) {
        const auto& rect = slot.object().component<engine::UiRect>();
        const engine::UiPlacement place = rect.placement();
        // The result is in canvas units, unlike that of middleOf; a caller multiplies it by
        // uiScale before using it as a pointer position.
        return place.at({0.5F, 0.5F});
    }
    static BattleCardUI* affordableSoldier() {
        // Gives null if no soldier can be dragged at the moment, so callers check before use.
        for (const auto& slot : local().m_cardUiList) {
            const CardData* const card = slot->cardData();
            if (card != nullptr && slot->CanDrag() && card->m_cardBase->m_cardType == CardType::Soldier) {
                return slot.get();
            }
        }
        return nullptr;
    }
    std::string sizeName() const { return std::to_string(m_size.x) + "x" + std::to_string(m_size.y); }

    static constexpr int kMouse = engine::Input::kMousePointer;

    /// A frame at the pace of these tests.
    void step(int frames = 1) { runFrames(frames, 1.0F / 60); }
    /// Presses `pointer` at `from` and moves it in `steps` frames to `to`, still held.
    void holdAndMove(int pointer, glm::vec2 from, glm::vec2 to, int steps = 6) {
        feed(PointerEvent{PointerEvent::Kind::Down, pointer, from});
        step();
        for (int i = 1; i <= steps; ++i) {
            // The points lie evenly on the line: with 6 steps, the third is halfway and the sixth
            // is exactly `to`. The cast keeps the division from being one of integers, which would
            // give 0 until the last step.
            feed(PointerEvent{PointerEvent::Kind::Move, pointer, from + (to - from) * (static_cast<float>(i) / steps)});
            step();
        }
    }
    void release(int pointer, glm::vec2 at) {
        // The frame after the event lets the scene act on it before the test looks at the result.
        feed(PointerEvent{PointerEvent::Kind::Up, pointer, at});
        step();
    }
    void tap(int pointer, glm::vec2 at) {
        feed(PointerEvent{PointerEvent::Kind::Down, pointer, at});
        step();
        release(pointer, at);
    }
    /// The screen pixel at the middle of a canvas element.
    glm::vec2 middleOf(const engine::Object& element) const {
        return element.component<engine::UiRect>().placement().at({0.5F, 0.5F}) * uiScale();
    }
    glm::vec2 heroAt(glm::vec3 offset = {}) const {
        // Uses the hero's logic position at height 0, read anew on each call, since the hero may
        // have moved since the last one.
        const FixVector3& hero = local().m_hero->m_fixv3LogicPosition;
        return screenOf(glm::vec3(hero.x.toFloat(), 0, hero.z.toFloat()) + offset);
    }
    /// How many pixels of the square of half-width `radius` around `centre` differ clearly between two frames.
    static int changedAround(const engine::Image& before, const engine::Image& after, glm::ivec2 centre, int radius) {
        // Both corners are included, so a radius of 6 compares 13 * 13 = 169 pixels and a radius
        // of 10 compares 441. The square has to lie within the picture.
        return changedIn(before, after, centre - radius, centre + radius);
    }
    /// The same in the rectangle from `low` to `high`.
    static int changedIn(const engine::Image& before, const engine::Image& after, glm::ivec2 low, glm::ivec2 high) {
        int changed = 0;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                // A tolerance of 24 keeps small differences in colour from counting as changes.
                changed += near(pixelIn(after, {x, y}), pixelIn(before, {x, y}), 24) ? 0 : 1;
            }
        }
        return changed;
    }
    /// The slots whose card can be played now, soldiers first.
    static std::vector<BattleCardUI*> playable() {
        std::vector<BattleCardUI*> found;
        for (const auto& slot : local().m_cardUiList) {
            if (slot->cardData() != nullptr && slot->CanDrag()) {
                found.push_back(slot.get());
            }
        }
        // The stable partition keeps the order of the hand within the soldiers and within the
        // rest, so the first entry is the leftmost choice in list order.
        std::ranges::stable_partition(found, [](const BattleCardUI* slot) {
            return slot->cardData()->m_cardBase->m_cardType == CardType::Soldier;
        });
        return found;
    }
};

TEST_P(BattleScreenTest, ACardDraggedByThePointerBecomesTheLocalPlacement) {
    local().m_nEnergy = GameData::g_nMaxEnergy;
    // With full energy set, these frames let the slots catch up before one is asked whether it can
    // be dragged.
    runFrames(2, 1.0F / 60);
    BattleCardUI* const slot = affordableSoldier();
    ASSERT_NE(slot, nullptr);
    const glm::vec2 from = centreOf(*slot) * uiScale();
    const FixVector3& hero = local().m_hero->m_fixv3LogicPosition;
    const glm::vec2 to = screenOf({hero.x.toFloat() + 1.5F, 0, hero.z.toFloat()});
    // The count and the slot id are taken before the drag, since the card may have left the hand
    // by the time they are compared.
    const std::size_t unitsBefore = local().m_listUnits.size();
    const int slotId = slot->cardData()->m_nSlotId;

    // Asks the interface what lies under the starting point. If something covered the slot, the
    // drag would fail for a reason unrelated to the card.
    const engine::UiGraphic* const hit = engine::service<engine::UiSystem>().raycast(from);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->object().isWithin(slot->object())) << hit->object().name();
    feed(PointerEvent{PointerEvent::Kind::Down, 1, from});
    runFrames(1, 1.0F / 60);
    // Eight moves in eight frames, the last exactly on the target, so the release happens where
    // the card already hovers.
    for (int step = 1; step <= 8; ++step) {
        feed(PointerEvent{PointerEvent::Kind::Move, 1, from + (to - from) * (static_cast<float>(step) / 8)});
        runFrames(1, 1.0F / 60);
    }
    EXPECT_FALSE(slot->isray) << "dragged";
    savePicture("battle-drag-" + sizeName());
    feed(PointerEvent{PointerEvent::Kind::Up, 1, to});
    runFrames(1, 1.0F / 60);
    // Placement is not immediate: the command goes through the connection and is carried out in a
    // later logic frame, for which half a second is allowed.
    runFrames(30, 1.0F / 60);
    EXPECT_GT(local().m_listUnits.size(), unitsBefore) << "the command came back and placed the soldier";
    EXPECT_TRUE(std::ranges::none_of(local().m_listCards,
                                     [slotId](const CardData* card) { return card->m_nSlotId == slotId; }));
    savePicture("battle-" + sizeName());

    // Art comes from the packages; art that is missing leaves the image empty, not showing the card before.
    const auto& art = slot->m_image->component<engine::UiImage>();
    // A picture that exists is set first, so the empty result after the next call shows that the
    // old one was cleared.
    BattleScreen::current().setSprite(*slot->m_image, "image/card/633");
    EXPECT_EQ(art.picture, "Res/image/card/633.png");
    BattleScreen::current().setSprite(*slot->m_image, "image/card/0");
    EXPECT_EQ(art.picture, "");
}

TEST_P(BattleScreenTest, AHitOnTheCrystalLightsTheMinimapsEdgeForThreeSeconds) {
    engine::Object& minimap = engine::world().find("Canvas")->at("MiniMap");
    const engine::UiPlacement place = minimap.component<engine::UiRect>().placement();
    // A point on the edge, halfway down its left side.
    const glm::vec2 edge = place.at({0, 0.5F}) * uiScale() + glm::vec2(3, 0);
    // Red must lead both other channels by more than 60: (200, 100, 100) passes, while (150, 100,
    // 80) fails because 150 is not above 160.
    const auto reddish = [](glm::ivec4 colour) { return colour.r > colour.g + 60 && colour.r > colour.b + 60; };
    // Checked before the notice too, so the later red can only be put down to something that
    // changed since.
    EXPECT_FALSE(reddish(pixel(glm::ivec2(edge))));

    MiniMapAttackNoticeView::ShowNotice(nullptr);
    runFrames(2, 1.0F / 60);
    savePicture("minimap-notice-" + sizeName());
    EXPECT_TRUE(reddish(pixel(glm::ivec2(edge))));
    // The middle of the map stays as it was.
    EXPECT_FALSE(reddish(pixel(glm::ivec2(place.at({0.5F, 0.5F}) * uiScale()))));

    // Four seconds is past the notice's three, with room for the time it takes to vanish.
    runFrames(4 * 60, 1.0F / 60);
    EXPECT_FALSE(reddish(pixel(glm::ivec2(edge))));
}

TEST_P(BattleScreenTest, ADragWhoseCardChangesEndsWithNothingPlacedOrShownAndTheSlotPlaysAgain) {
    local().m_nEnergy = GameData::g_nMaxEnergy;
    step(2);
    // The picture without a drag is the reference for the cancel zone, both for its showing and
    // for its going away.
    const engine::Image idle = frame();
    engine::Object& cancelZone = engine::world().find("Canvas")->at("CancelZone/range1");
    const glm::ivec2 cancelAt(middleOf(cancelZone));
    const glm::vec2 ground = heroAt({0, 0, -1.5F});
    BattleCardUI& slot = *local().m_cardUiList.front();
    const CardData* const card = slot.cardData();
    ASSERT_NE(card, nullptr);

    // A new hand is asked for, and before it comes back the first card is picked up.
    tap(1, middleOf(*local().battlePlayerStatus->m_btnChangeCards));
    // Only two steps are used, so the press and the moves take three frames in all and the drag
    // begins before the new hand arrives.
    holdAndMove(1, middleOf(slot.object()), ground, 2);
    ASSERT_EQ(slot.cardData(), card) << "the new hand came before the drag began";
    EXPECT_GT(changedAround(idle, frame(), cancelAt, 6), 40) << "a dragged card shows the cancel zone";
    // Waits at most 60 frames for the new card. The pointer shifts by one pixel back and forth, so
    // move events keep reaching the drag at the moment its card is replaced.
    for (int i = 0; i < 60 && slot.cardData() == card; ++i) {
        feed(PointerEvent{PointerEvent::Kind::Move, 1, ground + glm::vec2(i % 2, 0)});
        step();
    }
    ASSERT_NE(slot.cardData(), card) << "the new hand came while the card was held";
    const CardData* const dealt = slot.cardData();
    // Counted after the card has changed and before the release, so a unit that appears later
    // would point to the drop.
    const std::size_t units = local().m_listUnits.size();
    step(2);
    savePicture("changed-card-drag-" + sizeName());
    // Of the 169 pixels compared, up to 10 may differ, which allows for small changes in the
    // picture behind the zone.
    EXPECT_LE(changedAround(idle, frame(), cancelAt, 6), 10) << "the cancel zone went with the card";
    EXPECT_FALSE(local().PlaceZoneVisible());
    release(1, ground);
    step(30);
    EXPECT_EQ(local().m_listUnits.size(), units) << "the drop placed nothing";
    // Exactly one, so the card must be neither played by the drop nor entered twice.
    EXPECT_EQ(std::ranges::count(local().m_listCards, dealt), 1) << "the card dealt into the slot stays in the hand";

    // The slot takes the next drag, and plays its card.
    local().m_nEnergy = GameData::g_nMaxEnergy;
    // The earlier drag must leave no state behind in the slot; energy is refilled so that a
    // refusal could not be blamed on cost.
    step(2);
    const CardData* const next = slot.cardData();
    ASSERT_NE(next, nullptr);
    holdAndMove(1, middleOf(slot.object()), ground);
    EXPECT_GT(changedAround(idle, frame(), cancelAt, 6), 40) << "the slot is dragged again";
    release(1, ground);
    step(30);
    EXPECT_EQ(std::ranges::count(local().m_listCards, next), 0);
    // A magic card need not leave a unit on the field, so for it only the card's departure from
    // the hand is checked.
    if (next->m_cardBase->m_cardType != CardType::Magic) {
        EXPECT_GT(local().m_listUnits.size(), units);
    }
}

TEST_P(BattleScreenTest, AClickOnTheHandsButtonsKeepsTheSelectedCardForTheGround) {
    local().m_nEnergy = GameData::g_nMaxEnergy;
    step(2);
    BattleCardUI& slot = *playable().at(0);
    const CardData* const card = slot.cardData();
    engine::Object& draw = *local().battlePlayerStatus->m_drawCard;
    // The button shows once the deck is empty.
    draw.setActive(true);
    step(2);
    // Taken with the button already visible, so that the button does not count as part of the
    // change when the ring is measured.
    const engine::Image withButton = frame();
    // A press and release on the same spot selects the card, where a press followed by moves would
    // drag it.
    tap(kMouse, middleOf(slot.object()));
    ASSERT_TRUE(slot.Selected());
    step(2);
    // The placement circle is a wide ring around the hero, over the field above the hand and its buttons.
    const glm::ivec2 low(0, m_size.y / 4);
    // On a screen 1080 high the band runs from row 270 to row 864, and on one 768 high from 192 to
    // 614, across the full width.
    const glm::ivec2 high(m_size.x - 1, m_size.y * 4 / 5);
    const int ringShown = changedIn(withButton, frame(), low, high);
    EXPECT_GT(ringShown, 3000) << "the placement circle shows around the hero";

    // Confirms that the tap below really lands on the button. Otherwise the selection could
    // survive just because the button was never hit.
    const engine::UiGraphic* const hit = engine::service<engine::UiSystem>().raycast(middleOf(draw));
    ASSERT_NE(hit, nullptr);
    ASSERT_TRUE(hit->object().isWithin(draw)) << hit->object().name();
    tap(kMouse, middleOf(draw));
    step(2);
    savePicture("draw-with-selection-" + sizeName());
    EXPECT_TRUE(slot.Selected());
    EXPECT_EQ(slot.cardData(), card);
    // Half of the first count is enough, because the battle keeps running and units and the hero
    // move in the band between the two pictures.
    EXPECT_GE(changedIn(withButton, frame(), low, high), ringShown / 2) << "the circle still shows";

    // And the ground then takes it.
    const std::size_t units = local().m_listUnits.size();
    // The same kind of tap as on the button, now on open ground, must use up the selection and
    // play the card.
    tap(kMouse, heroAt({0, 0, -1.5F}));
    step(30);
    EXPECT_FALSE(slot.Selected());
    EXPECT_EQ(std::ranges::count(local().m_listCards, card), 0);
    if (card->m_cardBase->m_cardType != CardType::Magic) {
        EXPECT_GT(local().m_listUnits.size(), units);
    }
}

TEST_P(BattleScreenTest, AFingersTapPlacesTheSelectedCardWhereItTouches) {
    local().m_nEnergy = GameData::g_nMaxEnergy;
    step(2);
    BattleCardUI& slot = *playable().at(0);
    const CardData* const card = slot.cardData();
    // Kept as whole pixels from before the tap, since selecting a card may change how its slot is
    // placed.
    const glm::ivec2 face(middleOf(slot.object()));
    tap(1, middleOf(slot.object()));
    ASSERT_TRUE(slot.Selected());
    step(2);
    // Taken while the card is selected, so the last comparison shows what playing it changed at
    // the slot.
    const engine::Image selected = frame();
    tap(1, heroAt({0, 0, -1.5F}));
    step(30);
    savePicture("finger-tap-" + sizeName());
    EXPECT_FALSE(slot.Selected());
    EXPECT_EQ(std::ranges::count(local().m_listCards, card), 0) << "the tap played the card";
    // More than 40 of the 441 pixels around the old face must differ, well above what slight
    // shading would cause.
    EXPECT_GT(changedAround(selected, frame(), face, 10), 40) << "its face left the slot";
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleScreenTest, testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1024, 768)),
                         [](const auto& size) {
                             // Names each instance by its size, such as 1920x1080; GoogleTest
                             // accepts only letters, digits and underscores here, and requires the
                             // names to be distinct.
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

} // namespace
} // namespace kelvarra::test
