#include "app/services/SimpleLoader.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "platform/sdl/SdlFonts.h"
#include "support/ScreenTest.h"
#include "view/ViewArena.h"

namespace kelvarra::test {
namespace {

/// Units of both sides drawn by a battle camera into an offscreen window, with the packed content.
class UnitPicture : public ScreenTest {
protected:
    void SetUp() override {
        readPackedContent();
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

    /// How many pixels differ clearly between two frames.
    static int changedPixels(const engine::Image& before, const engine::Image& after) {
        int changed = 0;
        for (int y = 0; y < before.height; ++y) {
            for (int x = 0; x < before.width; ++x) {
                changed += near(pixelIn(before, {x, y}), pixelIn(after, {x, y}), 24) ? 0 : 1;
            }
        }
        return changed;
    }

    std::unique_ptr<ViewBattle> m_battle;
};

/// A unit of the packed roster that attacks through a controller of its own, and what it is given to attack.
struct Attacker {
    int id;
    const char* name;
    /// Where it stands; magics land where they are placed.
    double x;
    /// Player 2's footmen stand at these places.
    std::vector<std::pair<double, double>> targets;
};

constexpr int kFootman = 601;

const std::vector<Attacker> kAttackers{
    {302, "prism-tower", -2.5, {{1.2, 0.2}}},
    {303, "spike-bunker", -2.5, {{0.8, 0.2}}},
    {304, "soul-shrine", -2.5, {{-0.4, 0.2}}},
    {305, "storm-coil", -2.5, {{-0.4, 0.2}, {0.2, -0.6}}},
    {638, "necromancer", -2.5, {{1.0, 0.2}}},
    {641, "puppeteer", -2.5, {{1.0, 0.2}}},
    {646, "doom-lord", -1.5, {{0.2, 0.2}, {0.8, -0.6}}},
    {648, "ice-wraith", -1.5, {{1.0, 0.2}}},
    {612, "priest", -2.5, {{1.0, 0.2}}},
    {618, "gunner", -2.0, {{0.6, 0.2}}},
    {636, "werewolf", -0.9, {{0.0, 0.2}}},
    {3, "meteor", 1.0, {{1.0, 0.2}, {1.6, -0.4}}},
    {11, "earth-spikes", 1.0, {{1.0, 0.2}, {1.6, -0.4}}},
    {14, "wildfire", 1.0, {{1.0, 0.2}, {1.6, -0.4}}},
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

TEST_F(UnitPicture, EveryAttackControllerOfTheRosterShowsItsAttack) {
    const std::string units = SimpleLoader::LoadText("Json/basic_cards_unit.json").value();
    const std::string cards = SimpleLoader::LoadText("Json/basic_cards.json").value();
    addBattleCamera();
    for (const Attacker& attacker : kAttackers) {
        SCOPED_TRACE(attacker.name);
        // One battle at a time: the last one leaves the battle's globals as it goes.
        m_battle.reset();
        m_battle = std::make_unique<ViewBattle>();
        ViewBattle& battle = *m_battle;
        battle.start(units, cards);
        for (const auto& [x, z] : attacker.targets) {
            battle.placeShown(2, kFootman, x, z);
        }
        ViewBattle::render(2);
        const engine::Image before = frame();
        const BattleUnitObject& unit = battle.placeShown(1, attacker.id, attacker.x, 0);
        EXPECT_TRUE(ViewBattle::viewOf(unit).IsUnitInRender());
        int shown = 0;
        int step = 0;
        for (const int frames : {6, 10, 20}) {
            battle.run(frames);
            savePicture(std::string("attack-") + attacker.name + "-" + std::to_string(++step));
            shown = std::max(shown, changedPixels(before, frame()));
        }
        // The attacker, its effects and the hurt footmen change a good part of the picture.
        EXPECT_GT(shown, 4000);
        // What the scene's unloading does between battles.
        for (engine::Object* const root : std::vector(engine::world().roots())) {
            if (root->name() != "Main Camera") {
                root->destroyNow();
            }
        }
    }
}

} // namespace
} // namespace kelvarra::test
