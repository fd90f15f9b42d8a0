#pragma once

#include "math/FixVector3.h"

#include <functional>
#include <string>
#include <vector>

namespace kelvarra {

/// Receives the waypoints, whether the search succeeded, and an arrival threshold.
using PathCallback = std::function<void(const std::vector<FixVector3>&, bool, Fix64)>;

struct PathRequest {
    FixVector3 pathStart;
    FixVector3 pathEnd;
    /// Only queued requests need one.
    PathCallback callback;
};

struct PathResult {
    /// The first cell after the start, each cell where the path turns, and the last cell. Empty on failure.
    std::vector<FixVector3> path;
    bool success = false;
    PathCallback callback;

    std::string ToString() const {
        std::string text = "[";
        for (const FixVector3& point : path) {
            text += "{" + point.x.ToString() + "," + point.y.ToString() + "," + point.z.ToString() + "}";
        }
        return text + "]";
    }
};

} // namespace kelvarra
