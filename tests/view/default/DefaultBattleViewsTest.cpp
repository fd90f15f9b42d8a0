#include "balance/DefaultBattle.h"
#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "platform/sdl/SdlFonts.h"
#include "support/LogCapture.h"
#include "support/NullGraphics.h"
#include "support/TempFolder.h"
#include "trace/HeadlessBattle.h"
#include "trace/Trace.h"
#include "view/ViewStage.h"
#include "view/units/UnitController.h"

#include <gmock/gmock.h>

#include <vector>

namespace kelvarra::test {
namespace {

/// Long enough for any default battle to end: a team battle takes at most fifteen minutes.
constexpr int kFrameLimit = 15 * 60 * 15;
/// Seconds of one logic frame.
constexpr float kFrameLength = 273.0F / 4096;

const DefaultContent& packed() {
    static const DefaultContent content(KELVARRA_BINARY_DIR "/kelvarra!assets");
    return content;
}

/// How a watched battle is shown: the lengths of the rendered frames, taken in turn, and where the camera looks.
struct Showing {
    const char* mode;
    std::vector<float> frameSeconds;
    glm::vec3 lookAt;
};

/// The state after each logic frame of the battle, and the most views that stood at one time.
struct Watched {
    std::vector<std::string> blocks;
    std::size_t mostViews = 0;
};

Watched plainly(const BattleFile& file) {
    HeadlessBattle battle(file);
    Watched watched{{stateBlock()}};
    while (!battle.isOver()) {
        battle.runFrame(*battle.connection().PopFirstPacket());
        watched.blocks.push_back(stateBlock());
    }
    return watched;
}

/// Runs the battle with every view, a camera and the renderer, rendering between logic frames as `showing` says.
Watched withViews(const BattleFile& file, const Showing& showing) {
    TempFolder folder;
    ViewStage stage;
    GameData::g_stage = &stage;
    const auto graphics = std::make_shared<NullGraphics>();
    HeadlessBattle battle(file, {KELVARRA_BINARY_DIR "/kelvarra", folder / "data"}, [&](engine::Engine& engine) {
        engine.provide<engine::GraphicsDevice>(graphics);
        engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        installViews(engine);
    });
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition(showing.lookAt + glm::vec3(0, 12, -14));
    eye.transform().setLocalEulerAngles({40, 0, 0});
    eye.addComponent<engine::Camera>().orthographicSize = 4;

    Watched watched{{stateBlock()}};
    float owed = 0;
    std::size_t next = 0;
    while (!battle.isOver()) {
        battle.runFrame(*battle.connection().PopFirstPacket());
        watched.blocks.push_back(stateBlock());
        // The rendered frames that fit into one logic frame, carrying what is left over to the next.
        for (owed += kFrameLength; owed > 0; ++next) {
            const float seconds = showing.frameSeconds[next % showing.frameSeconds.size()];
            engine::Engine::current().frame(seconds);
            owed -= seconds;
        }
        watched.mostViews = std::max(watched.mostViews, engine::world().findAll<UnitController>().size());
    }
    GameData::g_stage = nullptr;
    return watched;
}

class DefaultBattleViews : public testing::TestWithParam<Showing> {};

TEST_P(DefaultBattleViews, AShownBattleEndsAsTheSameBattleUnshownWithNothingLogged) {
    const BattleFile file = packed().battle(GetParam().mode, 7, kFrameLimit);
    const Watched plain = plainly(file);
    LogCapture log;
    const Watched shown = withViews(file, GetParam());

    EXPECT_THAT(log.errors(), testing::IsEmpty());
    EXPECT_GE(shown.mostViews, 4U) << "the heroes, crystals and soldiers stood as views";
    ASSERT_LT(plain.blocks.size(), static_cast<std::size_t>(kFrameLimit)) << "the battle ended";
    ASSERT_EQ(shown.blocks.size(), plain.blocks.size());
    for (std::size_t frame = 0; frame < plain.blocks.size(); ++frame) {
        ASSERT_EQ(shown.blocks[frame], plain.blocks[frame]) << "the battle parts at frame " << frame;
    }
}

// Every mode with computer players, at fifteen, sixty and uneven frames a second, the camera on either base or
// between them.
INSTANTIATE_TEST_SUITE_P(EveryMode, DefaultBattleViews,
                         testing::Values(Showing{"standard", {1.0F / 15}, {-10, 0, 0}},
                                         Showing{"speed", {1.0F / 60}, {10, 0, 0}},
                                         Showing{"defence", {0.011F, 0.047F, 0.023F, 0.09F}, {0, 0, 0}},
                                         Showing{"pick", {1.0F / 60}, {-10, 0, 0}},
                                         Showing{"face", {1.0F / 15}, {10, 0, 0}},
                                         Showing{"team", {0.013F, 0.031F, 0.071F}, {0, 0, 5}}),
                         [](const auto& showing) { return std::string(showing.param.mode); });

} // namespace
} // namespace kelvarra::test
