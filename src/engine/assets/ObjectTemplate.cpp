/*
 * Turns parsed blueprints into live objects, both for single templates and for whole scenes. The
 * two share one helper, which resolves asset paths through the current engine's assets and puts
 * the asset's file name in front of a failure's text. A template logs such a failure and gives
 * null, while a scene lets it reach its caller.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Convert.h"
#include "engine/world/World.h"

#include <stdexcept>

namespace kelvarra::engine {
namespace {

std::vector<Object*> buildAsset(const std::string& fileName, std::span<const Blueprint> blueprints, Object* parent) {
    try {
        return buildObjects(blueprints, parent, [](std::string_view path) { return assets().resolve(path); });
    } catch (const std::exception& failure) {
        throw std::invalid_argument(fileName + ": " + failure.what());
    }
}

} // namespace

Object* ObjectTemplate::instantiate(Object* parent) const {
    return instantiate(parent, [](Transform&) {});
}

Object* ObjectTemplate::instantiate(const glm::vec3& position, const glm::quat& rotation, Object* parent) const {
    return instantiate(parent, [&](Transform& transform) {
        transform.setPosition(position);
        transform.setRotation(rotation);
    });
}

Object* ObjectTemplate::instantiate(Object* parent, const std::function<void(Transform&)>& place) const {
    // Stays empty when the guarded work throws before the assignment, and the caller then gets
    // null.
    Handle<Object> instance;
    log::guarded([&] {
        world().assemble([&] {
            // The template's one blueprint is passed as a span of length one, so its root is the
            // front of the result.
            instance = buildAsset(name() + kSuffix, {&m_blueprint, 1}, parent).front();
            instance->setName(name() + "(Clone)");
            place(instance->transform());
        });
    });
    return instance.get();
}

SceneAsset::SceneAsset(const Value& description) {
    const Value::Record& record = detail::recordFrom(description);
    // Another key beside "objects" is refused too, so a misspelt entry is reported instead of
    // being ignored.
    if (record.entries.size() != 1 || record.find("objects") == nullptr) {
        throw std::invalid_argument("a scene has the one key \"objects\"");
    }
    for (const Value& object : detail::listFrom(*record.find("objects"))) {
        m_blueprints.push_back(Blueprint::parse(object));
    }
}

std::vector<Object*> SceneAsset::build() const {
    return buildAsset(name() + kSuffix, m_blueprints, nullptr);
}

} // namespace kelvarra::engine
