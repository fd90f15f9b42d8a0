// Whole check battles with every view, as the client runs them frame by frame: on a device that draws nothing, so
// that the simulation, the views and the building of the draw list are timed and rasterising is not; and on the
// client's own device in an offscreen window, so that the whole frame is.

#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "net/NetPacket.pb.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/Window.h"
#include "support/NullGraphics.h"
#include "view/ViewedBattle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace kelvarra {
namespace {

using Clock = std::chrono::steady_clock;

/// The battle scene's two cameras (the main one over the middle of the map, the minimap's over all of it) and the
/// game's font, so that floating numbers and names are drawn.
void addCameras(engine::Engine& engine, const std::shared_ptr<engine::GraphicsDevice>& graphics) {
    engine.provide<engine::GraphicsDevice>(graphics);
    engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
    engine::Object& main = engine::Object::create("Main Camera");
    main.setTag("MainCamera");
    main.transform().setPosition({0, 12, -14});
    main.transform().setLocalEulerAngles({40, 0, 0});
    main.addComponent<engine::Camera>().orthographicSize = 4;
    engine::Object& mini = engine::Object::create("MiniMapCamera");
    mini.transform().setPosition({0, 30, 0});
    mini.transform().setLocalEulerAngles({90, 0, 0});
    auto& miniCamera = mini.addComponent<engine::Camera>();
    miniCamera.orthographicSize = 19;
    miniCamera.viewport = {0, 0.7F, 0.3F, 0.3F};
    miniCamera.depth = 1;
}

/// Resident kilobytes now ("VmRSS") or at most so far ("VmHWM").
double residentMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == key + ":") {
            status >> kilobytes;
            return kilobytes / 1024;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

double milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// Milliseconds of processor time that this thread has used: on a shared machine, the work without the waits.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct FrameTimes {
    std::vector<double> all;
    /// Those with a logic frame in them.
    std::vector<double> logic;
    /// Processor time of each frame.
    std::vector<double> processor;
};

double average(const std::vector<double>& times) {
    return times.empty() ? 0 : std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

double median(std::vector<double> times) {
    if (times.empty()) {
        return 0;
    }
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

double percentile99(std::vector<double> times) {
    if (times.empty()) {
        return 0;
    }
    const auto rank = static_cast<std::size_t>(static_cast<double>(times.size() - 1) * 0.99);
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(rank), times.end());
    return times[rank];
}

/// The device that draws nothing: a frame ends when its list is made.
struct NullScreen {
    std::shared_ptr<test::NullGraphics> graphics = std::make_shared<test::NullGraphics>();

    void endFrame() const {}
    std::size_t pieces() const { return graphics->pieces; }
};

/// The client's device in an offscreen window of `size` pixels. A frame ends when its picture is read back: a software
/// GL driver draws only when asked to finish, and would otherwise queue frames without limit.
struct OffscreenWindow {
    static platform::WindowOptions offscreen(glm::ivec2 size) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return {.size = size, .frameRate = 0};
    }

    explicit OffscreenWindow(glm::ivec2 size) : window(offscreen(size)), graphics(window.graphics()) {}

    void endFrame() const {
        graphics->readPixels();
        graphics->present();
    }
    std::size_t pieces() const { return 0; }

    platform::Window window;
    std::shared_ptr<platform::SdlGraphics> graphics;
};

/// Which frames of a battle are timed: those from a logic frame on, for so many seconds of the clock.
struct Stretch {
    int fromLogicFrame = 0;
    float seconds = 1e9F;
};

/// A battle, one rendered frame of 1/60 s at a time: the driver (a logic frame whenever one is due), then the
/// engine's frame with the views and the draw list, drawn by the device that `Screen` makes. Until the stretch begins
/// the battle runs a logic frame every rendered frame, untimed. Reports milliseconds per rendered frame, per rendered
/// frame that ran a logic frame, and of the main thread's processor time per rendered frame.
template <class Screen, class... Options>
void timeBattle(benchmark::State& state, const std::string& name, Stretch stretch, Options... options) {
    constexpr float kRenderFrame = 1.0F / 60;
    FrameTimes times;
    std::size_t pieces = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Screen screen(options...);
        test::ViewedBattle viewed(name, true,
                                  [&screen](engine::Engine& engine) { addCameras(engine, screen.graphics); });
        HeadlessBattle& battle = viewed.battle();
        const float frameLength = GameData::g_fixFrameLen.toFloat();
        while (!battle.isOver() && GameData::g_uGameLogicFrame < stretch.fromLogicFrame) {
            battle.logic().updateLogic(frameLength);
            engine::Engine::current().frame(frameLength);
            screen.endFrame();
        }
        double spent = 0;
        for (float clock = 0; !battle.isOver() && clock < stretch.seconds; clock += kRenderFrame) {
            const int before = GameData::g_uGameLogicFrame;
            const auto start = Clock::now();
            const double startWork = threadMilliseconds();
            battle.logic().updateLogic(kRenderFrame);
            engine::Engine::current().frame(kRenderFrame);
            screen.endFrame();
            const double took = milliseconds(Clock::now() - start);
            times.processor.push_back(threadMilliseconds() - startWork);
            spent += took;
            times.all.push_back(took);
            if (GameData::g_uGameLogicFrame != before) {
                times.logic.push_back(took);
            }
        }
        pieces = screen.pieces();
        state.SetIterationTime(spent / 1000);
    }
    state.counters["fps"] = 1000 / average(times.all);
    state.counters["frame_ms"] = average(times.all);
    state.counters["frame_median_ms"] = median(times.all);
    state.counters["frame_p99_ms"] = percentile99(times.all);
    state.counters["logic_frame_ms"] = average(times.logic);
    state.counters["logic_frame_p99_ms"] = percentile99(times.logic);
    state.counters["frame_cpu_ms"] = average(times.processor);
    state.counters["frame_cpu_p99_ms"] = percentile99(times.processor);
    state.counters["peak_resident_MB"] = residentMegabytes("VmHWM");
    if (pieces > 0) {
        state.counters["last_pieces"] = static_cast<double>(pieces);
    }
}

void viewedBattle(benchmark::State& state, const std::string& name) {
    timeBattle<NullScreen>(state, name, Stretch{});
}
void viewedBattleOnScreen(benchmark::State& state, const std::string& name, Stretch stretch, glm::ivec2 size) {
    timeBattle<OffscreenWindow>(state, name, stretch, size);
}

BENCHMARK_CAPTURE(viewedBattle, crowd, "a-crowd")->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(viewedBattle, team, "a-team")->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
// On the client's device: half a minute of each battle where it is crowded.
BENCHMARK_CAPTURE(viewedBattleOnScreen, crowd_720p, "a-crowd", Stretch{600, 30}, glm::ivec2(1280, 720))
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(viewedBattleOnScreen, team_720p, "a-team", Stretch{1800, 30}, glm::ivec2(1280, 720))
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(viewedBattleOnScreen, team_1080p, "a-team", Stretch{1800, 30}, glm::ivec2(1920, 1080))
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

/// Serves a recorded battle as a live battle server would to a client that joins at `joinedAt`: every frame up to
/// there at once, then one more each frame length of real time.
class JoinedConnection final : public BattleConnection {
public:
    JoinedConnection(RecordedConnection& recorded, int joinedAt)
        : m_recorded(recorded),
          m_joinedAt(joinedAt),
          m_started(Clock::now()),
          m_initPacket(std::make_shared<Packet::GameInitPacket>(*recorded.initPacket())) {
        m_initPacket->set_currentframe(joinedAt);
    }

    std::shared_ptr<const Packet::GameInitPacket> initPacket() const override { return m_initPacket; }
    const std::vector<Packet::GameOpToServer>& CachedLocalRenderCommand() const override { return m_none; }
    void AddCommand() override {}
    void SendCommand() override {}
    std::shared_ptr<const Packet::SingleFramePacket> PopFirstPacket() override {
        if (queuedFrameCount() == 0) {
            return nullptr;
        }
        ++m_popped;
        return m_recorded.PopFirstPacket();
    }
    std::size_t queuedFrameCount() const override {
        const double frameLength = GameData::g_fixFrameLen.toFloat();
        const auto sent =
            m_joinedAt +
            static_cast<int>(std::chrono::duration<double>(Clock::now() - m_started).count() / frameLength);
        return static_cast<std::size_t>(std::max(0, sent - m_popped));
    }
    void OnUDPUpdate() override {}
    void GameToEnd(const std::vector<PlayerScorePacket>& scores, int score) override {
        m_recorded.GameToEnd(scores, score);
    }
    void EndGame() override {}

private:
    RecordedConnection& m_recorded;
    int m_joinedAt;
    Clock::time_point m_started;
    std::shared_ptr<Packet::GameInitPacket> m_initPacket;
    std::vector<Packet::GameOpToServer> m_none;
    int m_popped = 0;
};

/// A client with every view that joins the team battle at frame 9,000 and catches up as the driver lets it: the
/// seconds from its first rendered frame to the one in which it has run the frames it missed.
void rejoinTeamBattle(benchmark::State& state) {
    constexpr int kJoinedAt = 9000;
    for ([[maybe_unused]] auto iteration : state) {
        const auto graphics = std::make_shared<test::NullGraphics>();
        test::ViewedBattle viewed("a-team", true,
                                  [&graphics](engine::Engine& engine) { addCameras(engine, graphics); });
        HeadlessBattle& battle = viewed.battle();
        JoinedConnection joined(battle.connection(), kJoinedAt);
        GameData::g_connection = &joined;
        GameData::g_bRplayMode = false;
        int renderedFrames = 0;
        const auto start = Clock::now();
        auto last = start;
        while (GameData::g_uGameLogicFrame < kJoinedAt) {
            const auto now = Clock::now();
            const float delta = std::chrono::duration<float>(now - last).count();
            last = now;
            battle.logic().updateLogic(delta);
            engine::Engine::current().frame(delta);
            ++renderedFrames;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["rendered_frames"] = renderedFrames;
        state.counters["peak_resident_MB"] = residentMegabytes("VmHWM");
        GameData::g_connection = &battle.connection();
    }
}

BENCHMARK(rejoinTeamBattle)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace kelvarra
