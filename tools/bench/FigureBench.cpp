#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/skeleton/SkeletonSvg.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"
#include "support/NullGraphics.h"

#include <benchmark/benchmark.h>

namespace kelvarra {
namespace {

// The base named by "extends" has to be registered under exactly this path, which addContent does
// along with the rig files.
constexpr const char* kFigure = R"({
  "extends": "Res/Art/Rigs/biped.skeleton",
  "parts": {"head": "head", "body": "tunic", "armFar": "sleeve", "armNear": "sleeve", "legFar": "boot",
            "legNear": "boot", "weapon": "sword", "back": "belt"}
})";

void addContent(engine::Assets& assets) {
    for (const char* rig : {"figure", "biped"}) {
        const std::string path = std::string("Res/Art/Rigs/") + rig + ".skeleton";
        assets.add({path, *engine::files::read(KELVARRA_SOURCE_DIR "/content/" + path)});
    }
    // The drawing's text is registered under a .png name, the same renaming that the packer
    // applies to drawings, so the atlas below can list it as a sheet.
    assets.add({"Res/Art/people.png", *engine::files::read(KELVARRA_SOURCE_DIR "/content/Res/Art/people.svg")});
    assets.add({"Res/Bench/knight.skeleton", kFigure});
    assets.add({"Res/Bench/knight_Atlas.asset", R"({"sheets": ["Res/Art/people.png"]})"});
}

/// A health bar over a figure, as a unit's view has one: a world canvas with a dark back and a coloured fill.
engine::UiImage& addBar(engine::Object& figure) {
    engine::Object& bar = engine::Object::create("bar", &figure);
    bar.transform().setLocalPosition({0, 1.6F, 0});
    // One canvas unit becomes a hundredth of a world unit, so the 90 by 14 bar is 0.9 by 0.14 in
    // the world, before any scale of the figure.
    bar.transform().setLocalScale(glm::vec3(0.01F));
    bar.addComponent<engine::UiRect>().setFixed({0.5F, 0.5F}, {90, 14});
    bar.addComponent<engine::UiCanvas>().world = true;
    bar.addComponent<engine::UiImage>().color = engine::Color{0.1F, 0.1F, 0.1F, 0.8F};
    // The fill is a child of the bar, so it takes over the bar's position and scale. Its image is
    // the one returned, since the caller varies only the coloured part and the back stays as it
    // is.
    engine::Object& fill = engine::Object::create("fill", &bar);
    fill.addComponent<engine::UiRect>().stretch(2);
    auto& shown = fill.addComponent<engine::UiImage>();
    shown.color = engine::Color{0.3F, 0.85F, 0.3F, 1};
    shown.fill = engine::UiFill::Horizontal;
    return shown;
}

/// 200 running figures with health bars and 2,000 particles in ten emitters, moved on and put on the draw list each
/// frame.
void figuresAndParticles(benchmark::State& state) {
    engine::Engine engine;
    const auto graphics = std::make_shared<test::NullGraphics>();
    engine.provide<engine::GraphicsDevice>(graphics);
    engine::installRendering(engine);
    engine::installSkeletons(engine);
    engine::declareParticleTypes();
    engine.service<engine::UiSystem>();
    addContent(engine.assets());

    engine::Object& eye = engine::Object::create("camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 10, -12});
    eye.transform().setLocalEulerAngles({40, 0, 0});
    eye.addComponent<engine::Camera>().orthographicSize = 8;

    const auto data = engine.assets().find<engine::SkeletonData>("Res/Bench/knight.skeleton");
    const auto atlas = engine.assets().find<engine::SkeletonAtlas>("Res/Bench/knight_Atlas.asset");
    // These point at components owned by their figures, and stay good because nothing here
    // destroys a figure while the benchmark runs.
    std::vector<engine::UiImage*> bars;
    for (int i = 0; i < 200; ++i) {
        engine::Object& figure = engine::Object::create("figure");
        // Twenty figures to a row and ten rows: x runs from -10 to 9 and z from -5 to 4. Figure
        // 45, for example, has column 5 and row 2 and stands at x -5, z -3.
        const int column = i % 20;
        const int row = i / 20;
        figure.transform().setPosition({static_cast<float>(column - 10), 0, static_cast<float>(row - 5)});
        figure.transform().setLocalEulerAngles({40, 0, 0});
        auto& visual = figure.addComponent<engine::SkeletonVisual>();
        visual.atlas = atlas;
        // Animations alternate while every third figure is red, so the two choices combine into
        // four kinds of figure: 0 runs in red, 1 swings in blue, 2 runs in blue and 3 swings in
        // red.
        visual.animation = i % 2 == 0 ? "run" : "swing";
        visual.setSkeleton(data);
        visual.setSkin(i % 3 == 0 ? "red" : "blue");
        visual.depthSorted = true;
        bars.push_back(&addBar(figure));
    }
    for (int i = 0; i < 10; ++i) {
        engine::Object& spray = engine::Object::create("spray");
        spray.transform().setPosition({static_cast<float>(i) * 2 - 10, 1, 0});
        auto& emitter = spray.addComponent<engine::ParticleEmitter>();
        emitter.loop = true;
        // The rate times the lifetime, 400 * 0.5, equals maxParticles, so the limit matches the
        // steady number alive. Changing one of the three alone changes the load being measured.
        emitter.rate = 400;
        emitter.lifetime = 0.5F; // 200 alive at a time
        emitter.maxParticles = 200;
        emitter.startSpeed = engine::FloatRange(1, 3);
        emitter.startSize = 0.2F;
        emitter.shape = engine::EmitterShape::Cone;
    }
    // Every texture is made and the pools are full before the timing starts.
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty steps make one simulated second, twice a particle's lifetime, so the emitters have
        // reached their steady number by then.
        engine.frame(1.0F / 60);
    }
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++frames;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // Each bar gets a new amount every frame, from 0 to 0.99, and neighbours differ by a
            // step. In the first timed frame bar 0 shows 0.01, bar 98 shows 0.99 and bar 99 wraps
            // round to 0.
            bars[i]->fillAmount = static_cast<float>((frames + i) % 100) / 100;
        }
        engine.frame(1.0F / 60);
    }
    // What the last frame put on the list, to see that the figures and particles are all there.
    state.counters["pieces"] = static_cast<double>(graphics->pieces);
    state.counters["vertices"] = static_cast<double>(graphics->vertices);
}

BENCHMARK(figuresAndParticles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvarra
