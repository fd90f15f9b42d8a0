#pragma once

#include "map/terrain/Node.h"

namespace kelvarra {

/// Decides by ray casts whether the cell of `radius` around `node` is walkable: it needs ground that is neither steep
/// nor stepped. Every surveyed cell is buildable.
void surveyCell(Node& node, float radius);

} // namespace kelvarra
