/*
 * Writes a cell's flags, centre and grid indices as one line of text, leaving out the movement
 * penalty and the search state.
 */
#include "map/terrain/Node.h"

namespace kelvarra {

std::string Node::ToString() const {
    const auto word = [](bool value) { return std::string(value ? "True" : "False"); };
    return "walkable = " + word(walkable) + ", buildable = " + word(buildable) +
           ", worldPosition = " + worldPosition.ToString() + ", gridX = " + std::to_string(gridX) +
           ", gridY = " + std::to_string(gridY);
}

} // namespace kelvarra
