/*
 * Measures the drawing of many sprites at two depths: building the renderer's list alone, over a
 * null graphics device, and drawing whole frames through SDL into an offscreen window. Both
 * benchmarks give the engine its graphics device, fill it with the same battlefield and do one
 * untimed pass before the timed loop.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteVisual.h"
#include "engine/world/Object.h"
#include "platform/sdl/Window.h"
#include "support/NullGraphics.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace kelvarra {
namespace {

constexpr const char* kFigures[] = {"Res/Bench/a.png", "Res/Bench/b.png", "Res/Bench/c.png"};

/// `count` sprites standing about a battlefield under a battle camera, over a few pictures, depth sorted.
void buildBattlefield(engine::Engine& engine, int count) {
    engine::installRendering(engine);
    // The three pictures look alike but are added under separate paths, so the sprites refer to
    // different assets.
    for (const char* const path : kFigures) {
        engine.assets().add({path, R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="120">
            <circle cx="40" cy="60" r="36" fill="#3d8bfd"/></svg>)"});
    }
    auto& camera = engine::Object::create("camera").addComponent<engine::Camera>();
    camera.transform().setPosition({0, 9, -10});
    camera.transform().setEulerAngles({40, 0, 0});
    for (int i = 0; i < count; ++i) {
        auto& sprite = engine::Object::create("unit").addComponent<engine::SpriteVisual>();
        // Rows of 40 run from x = -8 to 7.6, each row 0.3 further back. Sprite 41 is in column 1
        // of row 1, at x = -7.6 and z = 0.3.
        const int column = i % 40;
        const int row = i / 40;
        sprite.transform().setPosition({static_cast<float>(column) * 0.4F - 8, 0, static_cast<float>(row) * 0.3F});
        // The same tilt as the camera, so the sprites face it squarely.
        sprite.transform().setEulerAngles({40, 0, 0});
        // Neighbours in a row never share a picture.
        sprite.picture = engine.assets().find<engine::PictureAsset>(kFigures[i % 3]);
        sprite.depthSorted = true;
        sprite.castsShadow = i % 2 == 0;
    }
}

void buildSpriteList(benchmark::State& state) {
    engine::Engine engine;
    engine.provide<engine::GraphicsDevice>(std::make_shared<test::NullGraphics>());
    buildBattlefield(engine, static_cast<int>(state.range(0)));
    auto& renderer = engine.service<engine::Renderer>();
    // Keeps the work of a first build out of the timing.
    renderer.buildList();
    for (auto _ : state) {
        renderer.buildList();
        benchmark::DoNotOptimize(renderer.list().pieces().size());
    }
    // Counts sprites rather than passes, so rates compare across different scene sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

/// The same, drawn by SDL into an offscreen window.
void drawSpritesOffscreen(benchmark::State& state) {
    // Has to come before the window is opened. The final 0 leaves a driver already set in the
    // environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = platform::openWindowOrExplain({.frameRate = 0});
    if (!window) {
        state.SkipWithError("no offscreen window");
        return;
    }
    engine::Engine engine;
    window->provideTo(engine);
    buildBattlefield(engine, static_cast<int>(state.range(0)));
    auto& renderer = engine.service<engine::Renderer>();
    // Dereferenced unchecked: it relies on the window having provided the device above.
    auto& device = *engine.findService<engine::GraphicsDevice>();
    renderer.drawFrame();
    for (auto _ : state) {
        renderer.drawFrame();
        device.present();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(buildSpriteList)->Arg(500)->Arg(1500)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawSpritesOffscreen)->Arg(1500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvarra
