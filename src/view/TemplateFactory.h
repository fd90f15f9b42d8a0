#pragma once

#include <string>

namespace kelvarra {

namespace engine {
class Object;
}
class SceneObject;

/// Makes instances of object templates for simulation objects.
class TemplateFactory {
public:
    /// The instance of the template at `path` below "Res/"; null when it is missing.
    static engine::Object* create(const std::string& path);
    /// The same, stored as `owner`'s view object and put under `parent`, if given, keeping its place in the world.
    static engine::Object* create(const std::string& path, SceneObject& owner, engine::Object* parent);
};

} // namespace kelvarra
