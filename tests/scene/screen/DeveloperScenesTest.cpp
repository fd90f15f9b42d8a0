/*
 * Drives the developers' sandbox and the map editor by pointer events and counted frames, then
 * compares the state of the game objects with the tables, the stored preferences and the saved
 * bytes. The shared fixture installs the packed content and turns control paths into clicks. The
 * two fixtures built on it load one scene each, run frames until that scene reports itself ready,
 * and unload it before the base tears down. Time passes only through runFrames() in steps of 1/60
 * s, so a wait is a count of frames and not of real time.
 */
#include "app/GameTypes.h"
#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/tables/CardBase.h"
#include "battle/tables/CardManager.h"
#include "battle/tables/UnitBase.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "map/terrain/MapEditorInitScript.h"
#include "map/terrain/Terrain.h"
#include "platform/sdl/SdlFonts.h"
#include "scene/ports/UiBattleScreen.h"
#include "scene/sandbox/TestMainScene.h"
#include "support/ScreenTest.h"
#include "view/effects/LoadPreloadRes.h"

#include <filesystem>

namespace kelvarra::test {
namespace {

using engine::PointerEvent;

/// The scenes of the packed content on an offscreen screen.
class ContentScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        // Without overwrite_existing the copy would throw on the first file that is already there.
        std::filesystem::copy(KELVARRA_BINARY_DIR "/kelvarra!assets", m_installed,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        declareGameTypes();
    }

    // Paths are relative to the Canvas, which is dereferenced unchecked, so a scene that has one
    // must be loaded.
    static engine::Object& control(std::string_view path) { return engine::world().find("Canvas")->at(path); }
    template <class T>
    static T& controlOf(std::string_view path) {
        return control(path).component<T>();
    }
    // Placements are in units of a screen 1080 high, and pointer events in pixels. On a screen 540
    // high the scale is 0.5, so a placement at y 800 is pressed at pixel 400.
    float uiScale() const { return static_cast<float>(m_size.y) / 1080; }
    /// Presses and releases the pointer over `screen`.
    void clickAt(glm::vec2 screen) {
        // Press and release get a frame each, so that the UI sees them as two separate events.
        feed(PointerEvent{PointerEvent::Kind::Down, 0, screen});
        runFrames(1, 1.0F / 60);
        feed(PointerEvent{PointerEvent::Kind::Up, 0, screen});
        runFrames(1, 1.0F / 60);
    }
    /// Clicks the middle of the control, which must be the one hit there.
    void click(std::string_view path) {
        engine::Object& target = control(path);
        ASSERT_TRUE(target.activeInHierarchy()) << path;
        const glm::vec2 at = target.component<engine::UiRect>().placement().at({0.5F, 0.5F}) * uiScale();
        // Asks the UI what lies at the point before pressing it, so a covered control fails with
        // the name of what covers it instead of passing the click to the wrong one. A hit on a
        // child, such as a label, counts as the control. The assertions leave only this helper;
        // the calling test goes on.
        const engine::UiGraphic* const hit = engine::service<engine::UiSystem>().raycast(at);
        ASSERT_NE(hit, nullptr) << path;
        ASSERT_TRUE(hit->object().isWithin(target)) << path << " is covered by " << hit->object().name();
        clickAt(at);
    }
    // The product is cut to whole frames: 1.5 s is 90 frames, 0.4 s is 24.
    void run(float seconds) { runFrames(static_cast<int>(seconds * 60), 1.0F / 60); }
};

/// The developers' sandbox.
class SandboxScreenTest : public ContentScreenTest {
protected:
    void SetUp() override {
        ContentScreenTest::SetUp();
        // The battle screen and the preload index are set before the scene opens, so they already
        // hold when its first frame runs. An index equal to the list's size is one past its last
        // entry.
        BattleScreen::setCurrent(std::make_shared<UiBattleScreen>());
        LoadPreloadRes::index = LoadPreloadRes::PreloadList.size();
        openSandbox();
    }
    void TearDown() override {
        // The scene goes first, while the battle screen that it was opened with is still current.
        engine::world().unloadScene("SandboxScene");
        BattleScreen::setCurrent(nullptr);
        ContentScreenTest::TearDown();
    }

    void openSandbox() {
        SimpleLoader::LoadScene("SandboxScene");
        // The scene changes at the end of the frame; until then the one before answers.
        runFrames(1, 1.0F / 60);
        // Gives the scene up to 300 frames, 5 s of game time, and stops as soon as the battle
        // logic exists. The limit turns a scene that never starts into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < 300 && (sandbox() == nullptr || sandbox()->m_battleLogic == nullptr); ++i) {
            runFrames(1, 1.0F / 60);
        }
        ASSERT_NE(sandbox(), nullptr);
        ASSERT_NE(sandbox()->m_battleLogic, nullptr) << "the test has started";
    }

    // Looks the scene up at each call and gives null while there is no Canvas or the Canvas
    // belongs to another scene. A pointer kept across openSandbox() would still mean the earlier
    // scene.
    static TestMainScene* sandbox() {
        engine::Object* const canvas = engine::world().find("Canvas");
        return canvas != nullptr ? canvas->getComponent<TestMainScene>() : nullptr;
    }
    /// Opens the dropdown with the pointer and chooses the option.
    void choose(std::string_view path, int option) {
        click(path);
        auto& dropdown = controlOf<engine::UiDropdown>(path);
        ASSERT_TRUE(dropdown.open()) << path;
        // Only the opening goes through the pointer. The option is picked by its index, which for
        // units and targets is also the index into m_list1 and m_list2.
        dropdown.choose(option);
        runFrames(1, 1.0F / 60);
    }
};

TEST_F(SandboxScreenTest, EveryUnitOfTheTablesAttacksAndCastsWithoutAnError) {
    TestMainScene& scene = *sandbox();
    ASSERT_FALSE(scene.m_list1.empty());
    // The loop below uses one index for both the option and the card, which works only if the two
    // lists have the same length.
    ASSERT_EQ(scene.m_list1.size(), controlOf<engine::UiDropdown>("pnlChoose/DropdownUnit").options.size());
    // Whether the unit is seen casting within `seconds`.
    const auto casts = [this, &scene](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            // The unit is read anew in each frame because it may be gone or replaced meanwhile.
            // Checking before the frame runs also catches a cast that is already under way.
            if (scene.m_unit1 != nullptr && scene.m_unit1->m_currentSkill != nullptr) {
                return true;
            }
            runFrames(1, 1.0F / 60);
        }
        return false;
    };
    // The magic comes last, since a charm takes the target over.
    std::vector<int> order;
    // Two passes over the same list: cards of types unit, magic, unit give the order 0, 2, 1.
    for (const bool magic : {false, true}) {
        for (int i = 0; i < static_cast<int>(scene.m_list1.size()); ++i) {
            const CardBase& card = *CardManager::Instance().getCardById(scene.m_list1[i]);
            if ((card.m_cardType == CardType::Magic) == magic) {
                order.push_back(i);
            }
        }
    }
    std::vector<int> silent;
    for (const int i : order) {
        // An earlier unit may have killed the target, and the next one needs a living target to
        // act on.
        if (scene.m_unit2->m_bKilled) {
            click("btnTargetAttack");
            EXPECT_FALSE(scene.m_unit2->m_bKilled) << "the button brings a killed target back";
        }
        choose("pnlChoose/DropdownUnit", i);
        BattleUnitObject* const unit = scene.m_unit1;
        ASSERT_NE(unit, nullptr) << "card " << scene.m_list1[i];
        EXPECT_EQ(unit->m_unitBase->m_id, scene.m_list1[i]);
        if (unit->m_unitBase->m_unitType == CardType::Magic) {
            run(1.5F);
            // A button is clicked only while it is shown, since click() fails on an inactive
            // control.
            if (control("btnAttack").activeInHierarchy()) {
                click("btnAttack");
                // Compares addresses only; the old unit is not read after the click that spends
                // it.
                EXPECT_NE(scene.m_unit1, unit) << "a spent magic is made again";
            }
        } else {
            bool cast = casts(1.5F);
            if (control("btnAttack").activeInHierarchy()) {
                click("btnAttack");
                // casts() stands on the left so that it runs even if a cast was seen before. The
                // other way round it would be skipped, and the click would get no frames to take
                // effect.
                cast = casts(0.6F) || cast;
            }
            if (control("btnSkill").activeInHierarchy()) {
                click("btnSkill");
                cast = casts(0.6F) || cast;
            }
            if (!cast) {
                // Collected rather than failed at once, so that one run lists all the silent
                // units.
                silent.push_back(scene.m_list1[i]);
            }
        }
        // Checked inside the loop so that the message names the card during which the error showed
        // up.
        EXPECT_THAT(m_log.errors(), testing::IsEmpty()) << "card " << scene.m_list1[i];
        if (scene.m_list1[i] == 615) {
            savePicture("sandbox");
        }
    }
    EXPECT_THAT(silent, testing::IsEmpty()) << "units that neither attacked nor cast";
}

TEST_F(SandboxScreenTest, EveryTargetOfTheTablesStrikesBackWithoutAnError) {
    TestMainScene& scene = *sandbox();
    for (int i = 0; i < static_cast<int>(scene.m_list2.size()); ++i) {
        choose("pnlChoose/DropdownTarget", i);
        ASSERT_NE(scene.m_unit2, nullptr) << "card " << scene.m_list2[i];
        click("btnTargetAttack");
        // Read right after the click, so the attack must begin within the two frames that the
        // click itself runs.
        EXPECT_NE(scene.m_unit2->m_currentSkill, nullptr) << "card " << scene.m_list2[i];
        run(0.4F);
        if (control("btnTargetSkill").activeInHierarchy()) {
            click("btnTargetSkill");
            run(0.4F);
        }
        EXPECT_THAT(m_log.errors(), testing::IsEmpty()) << "card " << scene.m_list2[i];
    }
    click("btnMagicAttack");
    run(0.5F);
}

TEST_F(SandboxScreenTest, TheChoicesAreStoredAndComeBackWithTheScene) {
    // Four different indices, so that two settings mixed up with each other would show.
    choose("pnlChoose/DropdownUnit", 5);
    choose("pnlChoose/DropdownTarget", 3);
    choose("pnlChoose/DropdownMagic", 2);
    choose("pnlChoose/DropdownLevel", 4);
    // Taken before the scene is opened again, to be compared with the target that the new scene
    // makes.
    const int target = sandbox()->m_list2[3];
    EXPECT_EQ(sandbox()->m_unit2->m_unitBase->m_id, target);

    // A process that starts later reads them from the disk.
    const engine::Preferences stored(m_engine);
    EXPECT_EQ(stored.getInt(TestMainScene::kUnitIndex), 5);
    EXPECT_EQ(stored.getInt(TestMainScene::kTargetIndex), 3);
    EXPECT_EQ(stored.getInt(TestMainScene::kMagicIndex), 2);
    EXPECT_EQ(stored.getInt(TestMainScene::kLevel), 4);

    openSandbox();
    EXPECT_EQ(controlOf<engine::UiDropdown>("pnlChoose/DropdownUnit").value, 5);
    EXPECT_EQ(controlOf<engine::UiDropdown>("pnlChoose/DropdownTarget").value, 3);
    EXPECT_EQ(controlOf<engine::UiDropdown>("pnlChoose/DropdownMagic").value, 2);
    EXPECT_EQ(controlOf<engine::UiDropdown>("pnlChoose/DropdownLevel").value, 4);
    // The dropdown could show the right index over the wrong unit, so the units themselves are
    // compared too.
    EXPECT_EQ(sandbox()->m_unit1->m_unitBase->m_id, sandbox()->m_list1[5]);
    EXPECT_EQ(sandbox()->m_unit2->m_unitBase->m_id, target);
}

TEST_F(SandboxScreenTest, TheNextAndPreviousButtonsStopAtTheEnds) {
    // This reference is good only until the scene is opened again.
    auto& units = controlOf<engine::UiDropdown>("pnlChoose/DropdownUnit");
    EXPECT_FALSE(controlOf<engine::UiButton>("pnlChoose/btnUnitPrev").interactable);
    click("pnlChoose/btnUnitNext");
    EXPECT_EQ(units.value, 1);
    EXPECT_TRUE(controlOf<engine::UiButton>("pnlChoose/btnUnitPrev").interactable);
    // Options count from 0, so with 80 of them the last is 79.
    const int last = static_cast<int>(units.options.size()) - 1;
    choose("pnlChoose/DropdownUnit", last);
    EXPECT_FALSE(controlOf<engine::UiButton>("pnlChoose/btnUnitNext").interactable);

    // The last unit comes back as the last one, with the buttons as they were.
    openSandbox();
    // Looked up again, because `units` belongs to the scene that has just been replaced.
    EXPECT_EQ(controlOf<engine::UiDropdown>("pnlChoose/DropdownUnit").value, last);
    EXPECT_EQ(sandbox()->m_unit1->m_unitBase->m_id, sandbox()->m_list1.back());
    EXPECT_FALSE(controlOf<engine::UiButton>("pnlChoose/btnUnitNext").interactable);
    EXPECT_TRUE(controlOf<engine::UiButton>("pnlChoose/btnUnitPrev").interactable);
}

TEST_F(SandboxScreenTest, AnAttackDistanceTypedInMovesTheUnit) {
    TestMainScene& scene = *sandbox();
    auto& field = controlOf<engine::UiInputField>("pnlDetailUnit1/InputFieldAttackDistance");
    // The field shows table distance times ratio, and a typed figure is divided by it. The checks
    // below need 300 to come out as 4, which a ratio of 75 gives.
    const Fix64 ratio(GameData::g_nDistanceRatio);
    EXPECT_EQ(field.text, (scene.m_unit1->m_unitBase->m_unitAtkDistance * ratio).ToString()) << "the exact figure";
    field.submitted("300");
    EXPECT_EQ(scene.m_unit1->m_fixAttackDistance, Fix64(300) / Fix64(GameData::g_nDistanceRatio));
    // The unit stands at the target's x plus the new distance of 4 plus the target's width less 1.
    // A target at 10 with a width of 2 would put it at 10 + 4 + 2 - 1 = 15.
    const Fix64 x = scene.m_fixV3TargetPosition.x + Fix64(4) + scene.m_unit2->m_unitBase->m_unitWidth - Fix64::One;
    EXPECT_EQ(scene.m_unit1->m_fixv3LogicPosition.x, x);
    field.submitted("far");
    EXPECT_EQ(scene.m_unit1->m_fixAttackDistance, Fix64(4)) << "text that is no number is ignored";
}

/// The map editor's scene.
class MapEditorScreenTest : public ContentScreenTest {
protected:
    void SetUp() override {
        ContentScreenTest::SetUp();
        SimpleLoader::LoadScene("MapEditor");
        MapEditorInitScript* script = nullptr;
        // The holder appears only once the scene has changed, so it is looked up in each of at
        // most 200 frames, until its script is ready.
        for (int i = 0; i < 200 && (script == nullptr || !script->ready); ++i) {
            runFrames(1, 1.0F / 60);
            engine::Object* const holder = engine::world().find("MapEditor");
            script = holder != nullptr ? holder->getComponent<MapEditorInitScript>() : nullptr;
        }
        ASSERT_NE(script, nullptr);
        ASSERT_TRUE(script->ready);
        m_terrain = engine::world().find("AStarMap7")->getComponent<Terrain>();
        // Sends what btnSave writes into the test's own folder, where the test reads it back.
        m_terrain->saveFolder = m_folder / "maps";
    }
    void TearDown() override {
        engine::world().unloadScene("MapEditor");
        ContentScreenTest::TearDown();
    }

    // The result is already in screen pixels and goes to clickAt() without uiScale(). The depth is
    // dropped.
    static glm::vec2 screenOf(const Node& node) {
        return glm::vec2(engine::Camera::main()->worldToScreen(node.worldPosition.ToVector3()));
    }

    // Belongs to the scene, so it is good only until TearDown() unloads it.
    Terrain* m_terrain = nullptr;
};

TEST_F(MapEditorScreenTest, ACellClickedAndSavedComesBackFromTheBytes) {
    ASSERT_EQ(m_terrain->gridSizeX, 60);
    ASSERT_EQ(m_terrain->gridSizeY, 40);
    EXPECT_TRUE(std::ranges::all_of(m_terrain->grid, &Node::buildable)) << "the scene's ground is level";
    // A wall around a corner of the map, and one cell blocked by hand elsewhere.
    for (const auto& [x, y] : {std::pair{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {30, 30}}) {
        // The five wall cells cut (0,0), (1,0), (0,1) and (1,1) off from the rest of the map. Cell
        // (30,30) encloses nothing.
        clickAt(screenOf(*m_terrain->NodeFormXY(x, y)));
    }
    clickAt(screenOf(*m_terrain->NodeFormXY(40, 10)));
    EXPECT_FALSE(m_terrain->NodeFormXY(30, 30)->walkable);
    EXPECT_FALSE(m_terrain->NodeFormXY(2, 1)->walkable);
    // Being enclosed changes nothing yet; the corner is closed only when the map is saved.
    EXPECT_TRUE(m_terrain->NodeFormXY(0, 0)->walkable);
    savePicture("map-editor");

    click("btnSave");
    // Saving alters the terrain in memory as well as writing the file, which is why the grids can
    // be compared further down.
    EXPECT_FALSE(m_terrain->NodeFormXY(0, 0)->walkable) << "the walled corner is out of reach";
    EXPECT_FALSE(m_terrain->NodeFormXY(1, 1)->buildable);
    const std::optional<std::string> bytes = engine::files::read(m_folder / "maps/level1.bytes");
    ASSERT_TRUE(bytes);
    // One byte for each cell, 2400 in all.
    ASSERT_EQ(bytes->size(), 60U * 40U);

    auto& loaded = engine::Object::create("loaded").addComponent<Terrain>();
    // Size, radius and data are set before Init() and CreateGrid(). A radius of 0.5 makes cells 1
    // wide, so 60 by 40 gives the same grid as the scene's.
    loaded.gridWorldSize = {60, 40};
    loaded.nodeRadius = 0.5F;
    loaded.data = std::make_shared<engine::TextAsset>(*bytes);
    loaded.Init();
    // The grid is built in steps; calling step() in the condition runs them all here without a
    // frame in between.
    for (engine::Routine build = loaded.CreateGrid(); build.step();) {
    }
    for (std::size_t i = 0; i < loaded.grid.size(); ++i) {
        // An assertion, so the first differing cell ends the test instead of up to 2400 being
        // reported.
        ASSERT_EQ(loaded.grid[i].walkable, m_terrain->grid[i].walkable) << i;
        // A blocked cell keeps no buildable flag in the bytes.
        ASSERT_EQ(loaded.grid[i].buildable, m_terrain->grid[i].walkable && m_terrain->grid[i].buildable) << i;
    }
    runFrames(1, 1.0F / 60);
    savePicture("map-editor-saved");
}

} // namespace
} // namespace kelvarra::test
