#pragma once

#include "engine/assets/References.h"
#include "engine/world/Object.h"

namespace kelvarra::engine {

/// The description of a tree of objects, as templates and scenes hold it.
struct Blueprint {
    struct Part {
        const Type* type;
        /// A record, with its references still written as paths.
        Value fields;
    };

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    glm::vec3 position{0};
    glm::quat rotation = kNoRotation;
    glm::vec3 scale{1};
    std::vector<Part> components;
    std::vector<Blueprint> children;

    /// Throws for an unknown key or component and for a value of the wrong kind.
    static Blueprint parse(const Value& description);
};

using AssetResolver = std::function<Value(std::string_view path)>;

/// Makes the objects of `blueprints` below `parent` and returns the top ones. Call it inside `World::assemble`.
///
/// A reference to an object is a path from the object that holds the field; after "/" it starts with the name of one of
/// the top objects. Throws for a broken reference or a wrong field, and then leaves nothing behind.
std::vector<Object*> buildObjects(std::span<const Blueprint> blueprints, Object* parent, const AssetResolver& assets);

} // namespace kelvarra::engine
