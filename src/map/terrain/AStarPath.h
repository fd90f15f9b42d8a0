#pragma once

#include "math/FixVector3.h"

#include <utility>
#include <vector>

namespace kelvarra {

namespace engine {
class DebugDraw;
}

/// A path that a unit follows.
struct AStarPath {
    std::vector<FixVector3> lookPoints;
    /// The index of the last look point.
    int finishLineIndex;

    /// With a threshold of zero the walk must end exactly on `endPos`, which then becomes the last look point.
    AStarPath(std::vector<FixVector3> waypoints, const FixVector3& endPos, Fix64 thresholdDistance)
        : lookPoints(std::move(waypoints)) {
        if (thresholdDistance == Fix64::Zero) {
            lookPoints.push_back(endPos);
        }
        finishLineIndex = static_cast<int>(lookPoints.size()) - 1;
    }

    /// Editor aid: a ball two above each look point, the first blue, the last red and the others yellow, joined by
    /// lines.
    void DrawWithGizmos(engine::DebugDraw& draw) const;
};

} // namespace kelvarra
