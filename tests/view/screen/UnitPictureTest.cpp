#include "app/services/SimpleLoader.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "platform/sdl/SdlFonts.h"
#include "support/ScreenTest.h"
#include "view/ViewArena.h"

#include <filesystem>

namespace kelvarra::test {
namespace {

/// Units of both sides drawn by a battle camera into an offscreen window, with the packed content.
class UnitPicture : public ScreenTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder / "game");
        std::filesystem::create_directory_symlink(KELVARRA_BINARY_DIR "/kelvarra!assets", m_installed);
        ScreenTest::SetUp();
        // The hurt units float their numbers.
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        installViews(m_engine);
        m_battle = std::make_unique<ViewBattle>();
    }
    void TearDown() override {
        m_battle.reset();
        ScreenTest::TearDown();
    }

    static void addBattleCamera() {
        engine::Object& object = engine::Object::create("Main Camera");
        object.setTag("MainCamera");
        object.transform().setPosition({0, 5.5F, -6.5F});
        object.transform().lookAt({0, 0.6F, 0.4F});
        auto& camera = object.addComponent<engine::Camera>();
        camera.orthographicSize = 2.6F;
        camera.background = {0.36F, 0.45F, 0.3F, 1};
    }

    /// How many pixels are of the blue team colour, and of the red one, in the columns from `left` to `right`.
    static glm::ivec2 teamPixels(const engine::Image& image, int left, int right) {
        glm::ivec2 counts{0};
        for (int y = 0; y < image.height; ++y) {
            for (int x = left; x < right; ++x) {
                const glm::ivec4 colour = pixelIn(image, {x, y});
                counts.x += colour.b > 150 && colour.b > colour.r + 80 ? 1 : 0;
                counts.y += colour.r > 150 && colour.r > colour.g + 80 && colour.r > colour.b + 80 ? 1 : 0;
            }
        }
        return counts;
    }

    std::unique_ptr<ViewBattle> m_battle;
};

/// Where hits aim and how tall the figures stand, in table units.
constexpr std::pair<int, int> kOnFoot{40, 70};
constexpr std::pair<int, int> kTower{60, 110};

TEST_F(UnitPicture, FriendsAndFoesOnFootAfarAndInTowersAreToldApart) {
    // Player 1 is the local one: blue on the left, red on the right.
    m_battle->start({{.id = 1},
                     {.id = 2},
                     {.id = 3, .type = 2},
                     {.id = 4},
                     {.id = 5},
                     {.id = 6, .type = 2},
                     {.id = kCrystalUnitId, .type = 2}},
                    {{1, {"footman", {}, {}, kOnFoot}},
                     {2, {"archer", {}, {}, kOnFoot}},
                     {3, {"arrowtower", {}, {}, kTower}},
                     {4, {"grunt", {}, {}, kOnFoot}},
                     {5, {"gunner", {}, {}, kOnFoot}},
                     {6, {"watchtower", {}, {}, kTower}},
                     {kCrystalUnitId, {"footman", {}, {}, kTower}}});
    addBattleCamera();
    const std::vector<BattleUnitObject*> units{
        &m_battle->placeShown(1, 3, -3, 1.2),    &m_battle->placeShown(1, 1, -1.6, 0),
        &m_battle->placeShown(1, 2, -2.6, -0.6), &m_battle->placeShown(2, 6, 3, 1.2),
        &m_battle->placeShown(2, 4, 1.6, 0),     &m_battle->placeShown(2, 5, 2.6, -0.6)};
    m_battle->placeShown(1, kCrystalUnitId, -0.6, 2.6);
    m_battle->placeShown(2, kCrystalUnitId, 0.6, 2.6);
    ViewBattle::render(4);
    // On screen, so their floating texts and sounds would show.
    for (const BattleUnitObject* unit : units) {
        EXPECT_TRUE(ViewBattle::viewOf(*unit).IsUnitInRender()) << unit->m_unitBase->m_id;
    }
    const std::string saved = savePicture("units-of-both-sides");
    SCOPED_TRACE(saved);

    const engine::Image image = frame();
    const glm::ivec2 left = teamPixels(image, 0, image.width / 2);
    const glm::ivec2 right = teamPixels(image, image.width / 2, image.width);
    EXPECT_GT(left.x, 3 * left.y) << "the friendly half is blue";
    EXPECT_GT(right.y, 3 * right.x) << "the enemy half is red";
    EXPECT_GT(left.x, 2000);
    EXPECT_GT(right.y, 2000);
}

TEST_F(UnitPicture, TheGamesOwnUnitsFightWithTheirSkills) {
    m_battle->start(SimpleLoader::LoadText("Json/basic_cards_unit.json").value(),
                    SimpleLoader::LoadText("Json/basic_cards.json").value());
    addBattleCamera();
    m_battle->placeShown(1, 303, -3, 1.5);
    m_battle->placeShown(1, 641, -1.5, 0);
    m_battle->placeShown(1, 612, -2.5, -0.8);
    m_battle->placeShown(2, 636, 1.2, 0.2);
    m_battle->placeShown(2, 646, 2.4, -0.8);
    m_battle->placeShown(2, 302, 3, 1.5);
    m_battle->run(40);
    SCOPED_TRACE(savePicture("roster-fight"));

    const engine::Image image = frame();
    const glm::ivec2 left = teamPixels(image, 0, image.width / 2);
    const glm::ivec2 right = teamPixels(image, image.width / 2, image.width);
    EXPECT_GT(left.x, 1000);
    EXPECT_GT(right.y, 1000);
}

} // namespace
} // namespace kelvarra::test
