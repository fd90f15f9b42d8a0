/*
 * Looks for the tag before setting it, so among several cameras with this component the first one
 * created takes it.
 */
#include "view/camera/ResetMainCamera.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/world/World.h"

namespace kelvarra {

void ResetMainCamera::OnCreate() {
    if (engine::world().findAllTagged(kMainCameraTag).empty() && object().getComponent<engine::Camera>() != nullptr) {
        object().setTag(kMainCameraTag);
    }
}

} // namespace kelvarra
