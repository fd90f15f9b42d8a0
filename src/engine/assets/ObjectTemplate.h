#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Blueprint.h"

namespace kelvarra::engine {

/// A tree of objects to make instances of. "content/README.md" describes the format.
class ObjectTemplate final : public Asset {
public:
    static constexpr const char* kSuffix = ".object";

    explicit ObjectTemplate(const Value& description) : m_blueprint(Blueprint::parse(description)) {}

    const Blueprint& blueprint() const { return m_blueprint; }

    /// A new instance at the template's local place, named after the template plus "(Clone)". Null, with an error in
    /// the log, when a field or a reference of the template is wrong.
    Object* instantiate(Object* parent = nullptr) const;
    /// The same, at a place in the world that it already has when its components are created.
    Object* instantiate(const glm::vec3& position, const glm::quat& rotation, Object* parent = nullptr) const;

private:
    Object* instantiate(Object* parent, const std::function<void(Transform&)>& place) const;

    Blueprint m_blueprint;
};

/// The objects of a scene, which `World::loadScene` brings to life.
class SceneAsset final : public Asset {
public:
    static constexpr const char* kSuffix = ".scene";

    explicit SceneAsset(const Value& description);

    const std::vector<Blueprint>& blueprints() const { return m_blueprints; }

    /// Makes the objects and returns the roots. Throws when a field or a reference is wrong.
    std::vector<Object*> build() const;

private:
    std::vector<Blueprint> m_blueprints;
};

} // namespace kelvarra::engine
