#pragma once

#include "ai/placement/AITargetBase.h"

namespace kelvarra {

/// Scores the nodes as `mode` says and keeps, in their order, those that tie for the best score.
/// `Random` keeps all of them, and an unknown mode none.
std::vector<AITargetPositionNode> bestPoints(std::vector<AITargetPositionNode> nodes, AITargetPositionType mode,
                                             const PlacementRequest& request);

} // namespace kelvarra
