#include "soak/ShownBattles.h"

#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "trace/HeadlessBattle.h"
#include "view/ViewStage.h"

#include <unistd.h>

#include <fstream>

namespace kelvarra {
namespace {

constexpr const char* kModes[] = {"standard", "speed", "defence", "pick", "face", "team"};
/// Seconds of one logic frame.
constexpr float kFrameLength = 273.0F / 4096;

/// How one battle of the row is watched.
struct Watching {
    glm::vec3 lookAt;
    /// Lengths of the rendered frames, taken in turn.
    std::vector<float> frameSeconds;
};

Watching watchingOf(int battle) {
    static const glm::vec3 kSpots[] = {{-10, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 0, 5}};
    static const std::vector<float> kPaces[] = {{1.0F / 60}, {1.0F / 15}, {0.011F, 0.047F, 0.023F, 0.09F}};
    return {kSpots[battle % std::size(kSpots)], kPaces[battle % std::size(kPaces)]};
}

void placeCamera(glm::vec3 lookAt) {
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition(lookAt + glm::vec3(0, 12, -14));
    eye.transform().setLocalEulerAngles({40, 0, 0});
    eye.addComponent<engine::Camera>().orthographicSize = 4;
}

/// Runs the battle to its end or its frame limit with the renderer between logic frames, each shown as the main loop
/// shows it, and notes in `shown` how it went.
void playShown(const BattleFile& file, const ShowingSetup& setup, const Watching& watching, ShownBattle& shown) {
    ViewStage stage;
    GameData::g_stage = &stage;
    struct Unstage {
        ~Unstage() { GameData::g_stage = nullptr; }
    } unstage;
    HeadlessBattle battle(file, {setup.applicationPath, setup.dataFolder}, [&](engine::Engine& engine) {
        engine.provide<engine::GraphicsDevice>(setup.graphics);
        if (setup.fonts) {
            engine.provide<engine::FontDevice>(setup.fonts);
        }
        installViews(engine);
    });
    placeCamera(watching.lookAt);
    float owed = 0;
    std::size_t next = 0;
    while (!battle.isOver()) {
        battle.runFrame(*battle.connection().PopFirstPacket());
        ++shown.frames;
        // The rendered frames that fit into one logic frame, carrying what is left over to the next.
        for (owed += kFrameLength; owed > 0; ++next) {
            const float seconds = watching.frameSeconds[next % watching.frameSeconds.size()];
            engine::Engine::current().frame(seconds);
            // Reading the frame back waits until it is drawn. A software driver otherwise queues frames that come
            // faster than it draws them, without limit, as the paced main loop never does.
            setup.graphics->readPixels();
            setup.graphics->present();
            owed -= seconds;
        }
    }
    shown.ended = GameData::g_bBattleEnd;
}

} // namespace

void playShownBattles(const DefaultContent& content, const ShowingSetup& setup, int count, int frameLimit,
                      const std::function<void(const ShownBattle&)>& after) {
    for (int i = 0; i < count; ++i) {
        ShownBattle shown{kModes[i % std::size(kModes)], static_cast<std::uint32_t>(i + 1)};
        playShown(content.battle(shown.mode, shown.seed, frameLimit), setup, watchingOf(i), shown);
        shown.residentKilobytes = residentKilobytes();
        after(shown);
    }
}

long residentKilobytes() {
    // The second figure of statm is the resident size, in pages.
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    if (!(statm >> size >> resident)) {
        return 0;
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace kelvarra
