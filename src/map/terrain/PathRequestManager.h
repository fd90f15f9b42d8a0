#pragma once

#include "engine/world/Component.h"
#include "map/terrain/Pathfinding.h"

#include <mutex>
#include <optional>
#include <vector>

namespace kelvarra {

/// The one door to the terrain and its paths. Every answer comes at once; while no grid is ready it is the neutral
/// one that each comment names.
class PathRequestManager : public engine::Component {
public:
    /// The first one that was created and still exists.
    static inline engine::Handle<PathRequestManager> instance;

    std::optional<Pathfinding> pathfinding;

    /// Adds the service to the object of `terrain`, whose grid has been built.
    static PathRequestManager& attachTo(Terrain& terrain);
    /// Makes an instance, without a pathfinder, when there is none.
    static void Init();

    /// A failure.
    static PathResult RequestPathSync(const PathRequest& request);
    /// Searches now, and calls the request's callback in the service's next frame; never without a grid.
    static void RequestPath(const PathRequest& request);
    /// True.
    static bool CheckWalkable(const FixVector3& pos);
    /// `start`.
    static FixVector3 GetNewPosition(const FixVector3& start, const FixVector3& direction, Fix64 distance);
    /// Null.
    static const Node* NodeFromWorldPoint(const FixVector3& pos);
    /// Null, as also outside the grid.
    static const Node* NodeFormXY(int x, int y);
    /// Zero.
    static Fix64 GetNodeRadius();
    /// The origin.
    static FixVector3 GetRandomPosition();

    void OnCreate() override;
    void OnFrame() override;

private:
    static Pathfinding* pathfinder();

    std::mutex m_resultsLock;
    std::vector<PathResult> results;
};

} // namespace kelvarra
