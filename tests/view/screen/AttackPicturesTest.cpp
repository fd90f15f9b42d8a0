#include "app/services/SimpleLoader.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "platform/sdl/SdlFonts.h"
#include "support/ScreenTest.h"
#include "view/ViewArena.h"

#include <filesystem>

namespace kelvarra::test {
namespace {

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

/// Each roster unit with an attack controller of its own fights footmen in an offscreen window, one fight a battle.
class AttackPictures : public ScreenTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder / "game");
        std::filesystem::create_directory_symlink(KELVARRA_BINARY_DIR "/kelvarra!assets", m_installed);
        ScreenTest::SetUp();
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        installViews(m_engine);
        engine::Object& object = engine::Object::create("Main Camera");
        object.setTag("MainCamera");
        object.transform().setPosition({0, 5.5F, -6.5F});
        object.transform().lookAt({0, 0.6F, 0.4F});
        auto& camera = object.addComponent<engine::Camera>();
        camera.orthographicSize = 2.6F;
        camera.background = {0.36F, 0.45F, 0.3F, 1};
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
};

TEST_F(AttackPictures, EveryControllerOfTheRosterShowsItsAttack) {
    const std::string units = SimpleLoader::LoadText("Json/basic_cards_unit.json").value();
    const std::string cards = SimpleLoader::LoadText("Json/basic_cards.json").value();
    for (const Attacker& attacker : kAttackers) {
        SCOPED_TRACE(attacker.name);
        auto battle = std::make_unique<ViewBattle>();
        battle->start(units, cards);
        for (const auto& [x, z] : attacker.targets) {
            battle->placeShown(2, kFootman, x, z);
        }
        ViewBattle::render(2);
        const engine::Image before = frame();
        const BattleUnitObject& unit = battle->placeShown(1, attacker.id, attacker.x, 0);
        EXPECT_TRUE(ViewBattle::viewOf(unit).IsUnitInRender());
        int shown = 0;
        int step = 0;
        for (const int frames : {6, 10, 20}) {
            battle->run(frames);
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
        battle.reset();
    }
}

} // namespace
} // namespace kelvarra::test
