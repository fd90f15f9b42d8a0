#include "app/HeapTrimming.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/world/World.h"

#include <cstdint>
#include <memory>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kelvarra {
namespace {

/// After the change: the old scene's objects are freed at the end of the frame that loads the new one, its pictures
/// when the new scene has settled.
constexpr std::int64_t kFramesAfterChange = engine::World::kSceneSettleFrames + 3;

} // namespace

void installHeapTrimming(engine::Engine& engine) {
    // The frame at which the trim is due; 0 when none is.
    const auto due = std::make_shared<std::int64_t>(0);
    engine.world().sceneLoaded.add([&engine, due](const std::string&, engine::SceneMode mode) {
        if (mode == engine::SceneMode::Single) {
            *due = engine.time().frame() + kFramesAfterChange;
        }
    });
    engine.on(engine::Phase::Input, [&engine, due] {
        if (*due != 0 && engine.time().frame() >= *due) {
            *due = 0;
            engine.assets().releaseUnused();
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
        }
    });
}

} // namespace kelvarra
