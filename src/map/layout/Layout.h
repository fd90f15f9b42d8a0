#pragma once

#include "math/FixVector3.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace kelvarra {

namespace engine {
class Object;
}

/// A battle that cannot be set up on its map.
class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a map's layout: lists of positions, which are objects anywhere in the scene, such as "BaseList".
/// A list that is not in the scene is null, and reads as empty.
namespace layout {

engine::Object* findList(std::string_view name);

/// In the order in which they were added.
std::vector<engine::Object*> children(const engine::Object* list);

/// The children named "1" to "n", in that order. Throws MapError at a gap.
std::vector<engine::Object*> numberedChildren(engine::Object* list);

/// Where `node` stands within its list.
FixVector3 positionOf(const engine::Object& node);

/// The positions of the numbered children.
std::vector<FixVector3> numberedPositions(engine::Object* list);

} // namespace layout
} // namespace kelvarra
