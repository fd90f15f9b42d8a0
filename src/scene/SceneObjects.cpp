/*
 * Finds objects and components of the loaded scenes by asking the engine's world afresh on each
 * call, so no result is cached here.
 */
#include "scene/SceneObjects.h"

#include "engine/core/Engine.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "view/camera/CameraFollow.h"

namespace kelvarra {

engine::Object* sceneObject(std::string_view path) {
    // "Canvas/hud/map" looks up "Canvas" in the world and then "hud/map" below it. Without a
    // slash, `substr(0, npos)` is the whole path and the top object is the answer.
    const std::size_t slash = path.find('/');
    engine::Object* const top = engine::world().find(path.substr(0, slash));
    if (top == nullptr || slash == std::string_view::npos) {
        return top;
    }
    return top->find(path.substr(slash + 1));
}

CameraFollow* mainCameraFollow() {
    // A tagged camera without the component is passed over, so the first one that has it wins.
    for (const engine::Object* camera : engine::world().findAllTagged("MainCamera")) {
        if (auto* const follow = camera->getComponent<CameraFollow>()) {
            return follow;
        }
    }
    return nullptr;
}

} // namespace kelvarra
