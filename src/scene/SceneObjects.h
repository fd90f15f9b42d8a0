#pragma once

#include <string_view>

namespace kelvarra {

namespace engine {
class Object;
}
class CameraFollow;

/// The object at a "/"-separated path whose first name is an active object of a loaded scene; null when there is
/// none. Below the first name inactive objects count too.
engine::Object* sceneObject(std::string_view path);

/// The camera rules of the main camera, the object tagged "MainCamera"; null without them.
CameraFollow* mainCameraFollow();

} // namespace kelvarra
