/*
 * Finds a layout's lists in the scene and turns their children into positions, in a fixed order
 * where the names are numbers.
 */
#include "map/layout/Layout.h"

#include "engine/core/Engine.h"
#include "engine/world/World.h"

namespace kelvarra::layout {

engine::Object* findList(std::string_view name) {
    return engine::world().find(name);
}

std::vector<engine::Object*> children(const engine::Object* list) {
    return list != nullptr ? list->children() : std::vector<engine::Object*>{};
}

std::vector<engine::Object*> numberedChildren(engine::Object* list) {
    std::vector<engine::Object*> ordered = children(list);
    // `children` supplies only the count here; each slot is then filled by name. Two children
    // named "1" and "3" fail at "2", because the names must run from 1 to the count. A null list
    // gives no slots, so it is not dereferenced.
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const std::string name = std::to_string(i + 1);
        ordered[i] = list->find(name);
        if (ordered[i] == nullptr) {
            throw MapError("the layout's list \"" + list->name() + "\" has " + std::to_string(ordered.size()) +
                           " children but none named \"" + name + "\"");
        }
    }
    return ordered;
}

FixVector3 positionOf(const engine::Object& node) {
    return FixVector3(node.transform().localPosition());
}

std::vector<FixVector3> numberedPositions(engine::Object* list) {
    std::vector<FixVector3> positions;
    for (const engine::Object* child : numberedChildren(list)) {
        positions.push_back(positionOf(*child));
    }
    return positions;
}

} // namespace kelvarra::layout
