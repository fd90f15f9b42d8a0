/*
 * Turns a parsed description into blueprints, and blueprints into live objects. Blueprint::parse
 * checks keys and component types and calls itself for children, but leaves references as paths.
 * buildObjects then works in two passes over a short-lived ObjectBuilder: shape creates the whole
 * tree and queues its components, and fill resolves references and assigns fields. A failure in
 * either pass destroys the top objects made so far and is thrown on.
 */
#include "engine/assets/Blueprint.h"

#include "engine/reflect/Convert.h"

#include <algorithm>
#include <stdexcept>

namespace kelvarra::engine {
namespace {

std::vector<Blueprint::Part> parseParts(const Value& description) {
    std::vector<Blueprint::Part> parts;
    for (const auto& [key, fields] : detail::recordFrom(description).entries) {
        // A label after "#" tells two components of one type apart.
        const Type* const type = Type::named(std::string_view(key).substr(0, key.find('#')));
        if (type == nullptr) {
            throw std::invalid_argument("unknown component \"" + key + "\"");
        }
        parts.push_back({type, Value(detail::recordFrom(fields))});
    }
    return parts;
}

void parseBlueprintEntry(Blueprint& blueprint, const std::string& key, const Value& value) {
    if (key == "name") {
        blueprint.name = fromValue<std::string>(value);
    } else if (key == "tag") {
        blueprint.tag = fromValue<std::string>(value);
    } else if (key == "layer") {
        blueprint.layer = fromValue<int>(value);
    } else if (key == "active") {
        blueprint.active = fromValue<bool>(value);
    } else if (key == "position") {
        blueprint.position = fromValue<glm::vec3>(value);
    } else if (key == "rotation") {
        blueprint.rotation = fromValue<glm::quat>(value);
    } else if (key == "scale") {
        // A single number scales all three axes alike: 2 becomes (2, 2, 2).
        const bool isUniform = value.integer() != nullptr || value.real() != nullptr;
        blueprint.scale = isUniform ? glm::vec3(fromValue<float>(value)) : fromValue<glm::vec3>(value);
    } else if (key == "components") {
        blueprint.components = parseParts(value);
    } else if (key == "children") {
        std::ranges::transform(detail::listFrom(value), std::back_inserter(blueprint.children), Blueprint::parse);
    } else {
        throw std::invalid_argument("unknown key \"" + key + "\"");
    }
}

/// Makes every object and component first and sets the fields afterwards, so that references may point anywhere.
class ObjectBuilder {
public:
    explicit ObjectBuilder(const AssetResolver& assets) : m_assets(assets) {}

    std::vector<Object*> build(std::span<const Blueprint> blueprints, Object* parent) {
        try {
            for (const Blueprint& blueprint : blueprints) {
                // The object is recorded before shape runs, so that the catch block can also
                // destroy one whose shaping failed halfway.
                m_tops.push_back(&Object::create(blueprint.name, parent));
                shape(*m_tops.back(), blueprint);
            }
            // Must wait until all trees stand: a field in the first top object may refer to a
            // child of the last.
            for (const auto& [component, part] : m_unfilled) {
                fill(*component, *part);
            }
        } catch (...) {
            std::ranges::for_each(m_tops, &Object::destroyNow);
            throw;
        }
        return m_tops;
    }

private:
    void shape(Object& object, const Blueprint& blueprint) {
        object.setTag(blueprint.tag);
        object.setLayer(blueprint.layer);
        object.setActive(blueprint.active);
        object.transform().setLocalPosition(blueprint.position);
        object.transform().setLocalRotation(blueprint.rotation);
        object.transform().setLocalScale(blueprint.scale);
        for (const Blueprint::Part& part : blueprint.components) {
            // Stores the address of the part, not a copy, so the caller's blueprints must stay
            // alive and unmoved until build returns.
            m_unfilled.emplace_back(&object.addComponent(*part.type), &part);
        }
        for (const Blueprint& child : blueprint.children) {
            shape(Object::create(child.name, &object), child);
        }
    }

    void fill(Component& component, const Blueprint::Part& part) const {
        Object& holder = component.object();
        const auto object = [&](std::string_view path) { return toValue(&follow(holder, path)); };
        try {
            // Relative object paths start at the object that holds this component. Reading the
            // result as a record relies on parseParts, which stores the fields as one.
            part.type->assign(toValue(&component), *replaceReferences(part.fields, {m_assets, object}).record());
        } catch (const std::exception& failure) {
            // Adds the object's name, since the message of a failed conversion or reference need
            // not say where it arose.
            throw std::invalid_argument("\"" + holder.name() + "\": " + failure.what());
        }
    }

    Object& follow(Object& holder, std::string_view path) const {
        Object* const found = path.starts_with('/') ? findFromTop(path.substr(1)) : holder.find(path);
        if (found == nullptr) {
            throw std::invalid_argument("the reference \"&" + std::string(path) + "\" leads nowhere");
        }
        return *found;
    }

    Object* findFromTop(std::string_view path) const {
        const std::string_view name = path.substr(0, path.find('/'));
        // For "/Body/Arm" the name sought is "Body". If two top objects share a name, the earlier
        // one wins.
        const auto top = std::ranges::find(m_tops, name, &Object::name);
        return top != m_tops.end() ? (*top)->find(path.substr(name.size())) : nullptr;
    }

    // Held by reference, so the builder must not outlive the resolver it was given.
    const AssetResolver& m_assets;
    std::vector<Object*> m_tops;
    std::vector<std::pair<Component*, const Blueprint::Part*>> m_unfilled;
};

} // namespace

Blueprint Blueprint::parse(const Value& description) {
    Blueprint blueprint;
    for (const auto& [key, value] : detail::recordFrom(description).entries) {
        try {
            parseBlueprintEntry(blueprint, key, value);
        } catch (const std::exception& failure) {
            // Messages grow outward through nested children. A bad key "foo" in "Arm" below "Body"
            // reads: Body.children: Arm.foo: unknown key "foo". Until the name entry has been
            // read, the key stands alone.
            throw std::invalid_argument((blueprint.name.empty() ? key : blueprint.name + "." + key) + ": " +
                                        failure.what());
        }
    }
    return blueprint;
}

std::vector<Object*> buildObjects(std::span<const Blueprint> blueprints, Object* parent, const AssetResolver& assets) {
    return ObjectBuilder(assets).build(blueprints, parent);
}

} // namespace kelvarra::engine
