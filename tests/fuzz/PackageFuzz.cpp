/*
 * Decodes one input in several ways, then instantiates or loads what was accepted and runs the
 * engine on it.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ScriptBundle.h"
#include "engine/core/Engine.h"
#include "engine/world/World.h"
#include "support/LogCapture.h"

#include <cstdint>

/// Tries the bytes as a package file, and as the content of each kind of package that the engine's core decodes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvarra::engine;
    const kelvarra::test::LogCapture quiet;
    Engine engine;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The manifest and script bundle decoders get the bytes inside a well-formed package. Raw
    // bytes would mostly fail at the outer layer and seldom reach them.
    const std::string wrapped = PackageContent{"Res/fuzz", bytes}.encode();

    log::guarded([&] { PackageContent::decode(bytes); });
    log::guarded([&] { Manifest::decode(wrapped).allDependencies("a"); });
    log::guarded([&] { ScriptBundle::decode(wrapped); });

    assets().add({"Res/fuzz.object", bytes});
    if (const auto objectTemplate = assets().find<ObjectTemplate>("Res/fuzz.object")) {
        objectTemplate->instantiate();
    }
    assets().add({"scenes/fuzz.scene", bytes});
    if (const auto scene = assets().find<SceneAsset>("scenes/fuzz.scene")) {
        world().loadScene(scene);
    }
    // Two frames, so that the second one works on whatever state the first left behind.
    engine.frame(Time::kPhysicsStep);
    engine.frame(Time::kPhysicsStep);
    return 0;
}
