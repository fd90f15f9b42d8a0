/*
 * Passes static calls on to the pathfinder of the one registered service, and answers with a
 * neutral value when there is none. `pathfinder` makes that choice for all the queries. A queued
 * request is searched at once, but its result waits in `results` until the service's next
 * `OnFrame`, which runs the callbacks. The list is guarded by a lock that must not be held while a
 * callback runs.
 */
#include "map/terrain/PathRequestManager.h"

#include "app/services/AppTools.h"
#include "engine/world/Object.h"

#include <utility>

namespace kelvarra {

PathRequestManager& PathRequestManager::attachTo(Terrain& terrain) {
    auto& service = terrain.object().addComponent<PathRequestManager>();
    service.pathfinding.emplace(terrain);
    return service;
}

void PathRequestManager::Init() {
    if (!instance) {
        engine::Object::create("PathRequestManager").addComponent<PathRequestManager>();
    }
}

// The first service keeps the role: a later one does not replace it as long as the handle is set,
// and the static calls do not reach the later one's pathfinder.
void PathRequestManager::OnCreate() {
    if (!instance) {
        instance = this;
    }
}

void PathRequestManager::OnFrame() {
    if (!pathfinding) {
        AppTools::Log("instance.pathfinding is null");
    }
    std::unique_lock lock(m_resultsLock);
    // The list is taken out whole and the lock released before any callback runs, because a
    // callback may call `RequestPath`, which takes the same non-recursive lock. What it queues is
    // delivered in a later frame.
    const std::vector<PathResult> due = std::exchange(results, {});
    lock.unlock();
    for (const PathResult& result : due) {
        if (result.callback) {
            result.callback(result.path, result.success, Fix64::Zero);
        }
    }
}

Pathfinding* PathRequestManager::pathfinder() {
    PathRequestManager* const service = instance.get();
    return service != nullptr && service->pathfinding ? &*service->pathfinding : nullptr;
}

PathResult PathRequestManager::RequestPathSync(const PathRequest& request) {
    Pathfinding* const finder = pathfinder();
    return finder != nullptr ? finder->FindPath(request) : PathResult{};
}

void PathRequestManager::RequestPath(const PathRequest& request) {
    if (Pathfinding* finder = pathfinder()) {
        // The receiver runs before `FindPath` returns, so `instance` is still the service that
        // `pathfinder` has just found. Failed searches are queued too, and their callbacks get
        // false and no waypoints.
        finder->FindPath(request, [](PathResult result) {
            const std::scoped_lock lock(instance->m_resultsLock);
            instance->results.push_back(std::move(result));
        });
    }
}

bool PathRequestManager::CheckWalkable(const FixVector3& pos) {
    const Pathfinding* const finder = pathfinder();
    return finder == nullptr || finder->CheckWalkable(pos);
}

FixVector3 PathRequestManager::GetNewPosition(const FixVector3& start, const FixVector3& direction, Fix64 distance) {
    const Pathfinding* const finder = pathfinder();
    return finder != nullptr ? finder->GetNewPosition(start, direction, distance) : start;
}

// The pointer leads into the terrain's `grid` and goes stale when `Init` or `CreateGrid` clears
// it.
const Node* PathRequestManager::NodeFromWorldPoint(const FixVector3& pos) {
    const Pathfinding* const finder = pathfinder();
    return finder != nullptr ? &finder->NodeFromWorldPoint(pos) : nullptr;
}

const Node* PathRequestManager::NodeFormXY(int x, int y) {
    const Pathfinding* const finder = pathfinder();
    return finder != nullptr ? finder->NodeFormXY(x, y) : nullptr;
}

Fix64 PathRequestManager::GetNodeRadius() {
    const Pathfinding* const finder = pathfinder();
    return finder != nullptr ? finder->NodeRadius() : Fix64::Zero;
}

FixVector3 PathRequestManager::GetRandomPosition() {
    const Pathfinding* const finder = pathfinder();
    return finder != nullptr ? finder->GetRandomWalkablePosition() : FixVector3::Zero;
}

} // namespace kelvarra
