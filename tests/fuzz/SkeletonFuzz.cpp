/*
 * Loads the input as two skeletons, then steps every pairing of skin and animation in those that
 * decode.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "support/LogCapture.h"

#include <cstdint>

/// Tries the bytes as a skeleton, alone and extending a small rig, and poses whatever decodes in every skin and
/// animation, at several times and through loops and queues.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvarra::engine;
    const kelvarra::test::LogCapture quiet;
    Engine engine;
    registerSkeletonDecoders(engine.assets());
    engine.assets().add({"Res/base.skeleton", R"({"bones": {"root": {}, "arm": {"parent": "root", "y": 20}},
      "parts": {"arm": "sleeve"}, "skins": {"a": {}}, "animations": {"wave": {"bones": {"arm": {"rotation": [0, 90]}}}}})"});
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine.assets().add({"Res/fuzz.skeleton", bytes});
    // The bytes are spliced in as the value of "animations", so even a small input can animate the
    // bones of the base rig without describing any itself.
    engine.assets().add({"Res/child.skeleton", R"({"extends": "Res/base.skeleton", "animations": )" + bytes + "}"});
    for (const char* path : {"Res/fuzz.skeleton", "Res/child.skeleton"}) {
        const auto skeletonData = engine.assets().find<SkeletonData>(path);
        if (!skeletonData) {
            continue;
        }
        Skeleton skeleton(skeletonData);
        std::vector<Skeleton::DrawnPart> parts;
        // Collects once before any skin or animation is set, which also covers skeletons that have
        // none.
        skeleton.collectParts(parts);
        for (const auto& [skin, unused] : skeletonData->skins()) {
            skeleton.setSkin(skin);
            for (const auto& [name, animation] : skeletonData->animations()) {
                log::guarded([&] {
                    // Ending at half the duration moves the loop point inside the animation: one
                    // of 1 second wraps at 0.5.
                    skeleton.setAnimation(0, name, true)->endTime = animation->duration * 0.5F;
                    skeleton.queue(1, name, false, 0.1F);
                    // The steps go from no time at all, through an ordinary frame, to a jump that
                    // can pass many loops at once.
                    for (const float step : {0.0F, 0.016F, 0.3F, 2.5F, 100.0F}) {
                        skeleton.update(step);
                        parts.clear();
                        skeleton.collectParts(parts);
                    }
                });
            }
        }
    }
    return 0;
}
