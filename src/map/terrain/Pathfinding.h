#pragma once

#include "map/terrain/Heap.h"
#include "map/terrain/PathRequest.h"
#include "map/terrain/Terrain.h"

#include <functional>
#include <vector>

namespace kelvarra {

/// A* over the eight-connected cells of a terrain. A search allocates nothing but its result.
class Pathfinding {
public:
    /// The terrain's grid must have been built.
    explicit Pathfinding(Terrain& terrain);

    engine::Handle<Terrain> grid;

    /// Fails when either end is blocked or no way leads from one to the other. A step may cut any corner.
    PathResult FindPath(const PathRequest& request);
    void FindPath(const PathRequest& request, const std::function<void(PathResult)>& receiver) {
        receiver(FindPath(request));
    }

    /// The cost of the shortest way over open ground: 10 a straight step, 14 a diagonal one.
    static int GetDistance(const Node& a, const Node& b);
    std::vector<FixVector3> RetracePath(const Node& start, Node& end);
    /// The centres of the first cell, of each cell where `path` turns, and of the last cell.
    static std::vector<FixVector3> SimplifyPath(const std::vector<Node*>& path);

    Fix64 NodeRadius() const { return Fix64(grid->nodeRadius); }
    bool CheckWalkable(const FixVector3& pos) const { return NodeFromWorldPoint(pos).walkable; }
    /// Walks `distance` along `direction` in steps of half a cell, and stops before the first that would be blocked.
    FixVector3 GetNewPosition(const FixVector3& start, const FixVector3& direction, Fix64 distance) const;
    Node* NodeFormXY(int x, int y) const { return grid->NodeFormXY(x, y); }
    Node& NodeFromWorldPoint(const FixVector3& pos) const { return grid->NodeFromWorldPoint(pos); }
    FixVector3 GetRandomWalkablePosition() const { return grid->GetRandomWalkablePosition(); }

private:
    bool search(Node& start, const Node& end);
    void relax(Node& from, Node& to, const Node& end);

    Heap m_open;
    std::vector<Node*> m_neighbours;
};

} // namespace kelvarra
