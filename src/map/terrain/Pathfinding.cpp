/*
 * Runs A* directly on the terrain's cells and turns the chain of parents into waypoints.
 * `FindPath` maps both points to cells, `search` expands from the start through `relax` until the
 * end leaves the heap, and `RetracePath` follows the parents back and keeps the corners. Costs,
 * parents and closed marks live in the cells themselves, so searches over one grid overwrite each
 * other's state and must run one after another.
 */
#include "map/terrain/Pathfinding.h"

#include <algorithm>
#include <cstdlib>

namespace kelvarra {
namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
constexpr std::size_t kMostNeighbours = 8;

/// Shared by all pathfinders, since several may search one grid.
std::uint64_t searchNumber = 0;

// Needs a cell on both sides of `i`. For (0,0), (1,1), (2,1) the steps are (1,1) and (1,0), so the
// middle cell is a turn.
bool turnsAt(const std::vector<Node*>& path, std::size_t i) {
    const Node& before = *path[i - 1];
    const Node& here = *path[i];
    const Node& after = *path[i + 1];
    return here.gridX - before.gridX != after.gridX - here.gridX ||
           here.gridY - before.gridY != after.gridY - here.gridY;
}

} // namespace

Pathfinding::Pathfinding(Terrain& terrain) : grid(terrain) {
    m_open.reset(terrain.grid.size());
    m_neighbours.reserve(kMostNeighbours);
    // A path holds each cell at most once, so `RetracePath` can fill `m_path` without growing it.
    terrain.m_path.reserve(terrain.grid.size());
}

PathResult Pathfinding::FindPath(const PathRequest& request) {
    Node& start = NodeFromWorldPoint(request.pathStart);
    Node& end = NodeFromWorldPoint(request.pathEnd);
    if (!start.walkable || !end.walkable || !search(start, end)) {
        return {{}, false, request.callback};
    }
    return {RetracePath(start, end), true, request.callback};
}

bool Pathfinding::search(Node& start, const Node& end) {
    Terrain& terrain = *grid;
    // Counting up first means that the 0 of a fresh cell never matches a running search, and that
    // older marks no longer count as closed.
    ++searchNumber;
    m_open.reset(terrain.grid.size());
    // The start is its own parent, so that `RetracePath` stops at once when start and end are the
    // same cell, instead of following a parent left by an earlier search.
    start.parent = &start;
    start.gCost = 0;
    m_open.Add(start);
    while (m_open.Count() > 0) {
        Node& current = m_open.RemoveFirst();
        // The end counts as reached when it leaves the heap, not when it is first seen, since a
        // cheaper way to it may turn up while it is open.
        if (&current == &end) {
            return true;
        }
        current.closedInSearch = searchNumber;
        terrain.GetNeighbours(current, m_neighbours);
        for (Node* neighbour : m_neighbours) {
            if (neighbour->walkable && neighbour->closedInSearch != searchNumber) {
                relax(current, *neighbour, end);
            }
        }
    }
    return false;
}

void Pathfinding::relax(Node& from, Node& to, const Node& end) {
    const int cost = from.gCost + GetDistance(from, to) + to.movementPenalty;
    const bool isOpen = m_open.Contains(to);
    // The cost is compared only for an open cell; in any other, `gCost` is left over from an
    // earlier search.
    if (isOpen && cost >= to.gCost) {
        return;
    }
    to.gCost = cost;
    to.hCost = GetDistance(to, end);
    to.parent = &from;
    if (isOpen) {
        m_open.UpdateItem(to);
    } else {
        m_open.Add(to);
    }
}

int Pathfinding::GetDistance(const Node& a, const Node& b) {
    const int dx = std::abs(a.gridX - b.gridX);
    const int dy = std::abs(a.gridY - b.gridY);
    // For cells 5 columns and 2 rows apart: 2 diagonal steps and 3 straight ones, 28 + 30 = 58.
    return kDiagonalCost * std::min(dx, dy) + kStraightCost * std::abs(dx - dy);
}

std::vector<FixVector3> Pathfinding::RetracePath(const Node& start, Node& end) {
    // Reuses the terrain's own list, which `drawGizmos` shows afterwards. It runs from the end
    // backward and leaves out the start, hence the reversal below.
    std::vector<Node*>& cells = grid->m_path;
    cells.assign(1, &end);
    for (Node* cell = end.parent; cell != &start; cell = cell->parent) {
        cells.push_back(cell);
    }
    std::vector<FixVector3> waypoints = SimplifyPath(cells);
    std::ranges::reverse(waypoints);
    return waypoints;
}

std::vector<FixVector3> Pathfinding::SimplifyPath(const std::vector<Node*>& path) {
    std::size_t turns = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        turns += turnsAt(path, i) ? 1 : 0;
    }
    std::vector<FixVector3> centres;
    // Both ends, and room for the exact destination that a unit may append.
    centres.reserve(turns + 3);
    // A path of one cell gives its centre twice, here and after the loop, so the result has at
    // least two points.
    centres.push_back(path.at(0)->worldPosition);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        if (turnsAt(path, i)) {
            centres.push_back(path[i]->worldPosition);
        }
    }
    centres.push_back(path.back()->worldPosition);
    return centres;
}

FixVector3 Pathfinding::GetNewPosition(const FixVector3& start, const FixVector3& direction, Fix64 distance) const {
    const Fix64 halfCell = grid->nodeDiameter / 2;
    FixVector3 current = start;
    // With cells 1 wide, a distance of 1.2 is walked as 0.5, 0.5 and 0.2. The start itself is not
    // tested, a distance of zero or less returns it, and the length of `direction` scales each
    // step.
    for (Fix64 left = distance; left > 0; left -= halfCell) {
        const Fix64 step = Fix64::Min(left, halfCell);
        const FixVector3 next(current.x + direction.x * step, current.y, current.z + direction.z * step);
        if (!CheckWalkable(next)) {
            break;
        }
        current = next;
    }
    return current;
}

} // namespace kelvarra
