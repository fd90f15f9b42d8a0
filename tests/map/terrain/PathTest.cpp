/*
 * Checks the path search, its heap, stepping and the path service on small grids drawn as text.
 * Tests name cells by column and row, between turns them into world positions, and addGrid
 * attaches the static PathRequestManager to the grid it has just built. The global allocation
 * functions are replaced for the whole program so that one test can count what a search allocates.
 * Each test has its own engine, which also drives the frames in which queued requests are
 * answered.
 */
#include "engine/core/Engine.h"
#include "map/terrain/AStarPath.h"
#include "map/terrain/Grids.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A plain int, so a count is meaningful only while a single thread allocates. It runs from program
// start, and a test must reset it just before the code it measures.
int allocations = 0;
}

// These count the program's allocations.

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // The throwing form calls this one, and the library's array forms end up in these two, so each
    // such request is counted once. Over-aligned requests use other overloads and are not counted.
    ++allocations;
    return std::malloc(size);
}

void* operator new(std::size_t size) {
    void* const memory = operator new(size, std::nothrow);
    // The throwing form may not return null, so failure has to become bad_alloc here.
    return memory != nullptr ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The compiler may pick this form when it knows the size. The memory came from malloc, so both
// forms must end in free.
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace kelvarra {
namespace {

using Cells = std::vector<std::pair<int, int>>;

class PathTest : public testing::Test {
protected:
    engine::Engine m_engine;
};

// Both cells must lie inside the grid, since NodeFormXY gives null outside it and the result is
// dereferenced at once.
PathRequest between(Terrain& terrain, std::pair<int, int> from, std::pair<int, int> to) {
    return {terrain.NodeFormXY(from.first, from.second)->worldPosition,
            terrain.NodeFormXY(to.first, to.second)->worldPosition};
}

// The start cell is left out unless it is also the end. Round the corner the path runs (1,0),
// (2,0), (3,1), (3,2), (3,3): the direction changes at (2,0) and (3,1), so (3,2) is dropped. A
// path of one step lists its cell twice, as first and as last. Diagonal steps may pass between
// blocked cells.
TEST_F(PathTest, WaypointsAreTheFirstCellTheTurnsAndTheLastCell) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::pair<int, int> to;
        Cells waypoints;
    } cases[] = {
        {"same cell", {".."}, {0, 0}, {{0, 0}, {0, 0}}},
        {"neighbour", {".."}, {1, 0}, {{1, 0}, {1, 0}}},
        {"straight", {"....."}, {4, 0}, {{1, 0}, {4, 0}}},
        {"round a corner", {"....", "###.", "###.", "###."}, {3, 3}, {{1, 0}, {2, 0}, {3, 1}, {3, 3}}},
        {"between two blocks", {".#", "#."}, {1, 1}, {{1, 1}, {1, 1}}},
        {"a tie goes to the cell nearer the end", {".....", ".....", "....."}, {4, 2}, {{1, 1}, {2, 2}, {4, 2}}},
        {"blocked start", {"#."}, {1, 0}, {}},
        {"blocked end", {".#"}, {1, 0}, {}},
        {"walled off", {"..#.", "..#."}, {3, 1}, {}},
    };
    for (const auto& each : cases) {
        Terrain& terrain = addGrid(each.rows);
        // The second search must not be misled by what the first left in the cells.
        PathRequestManager::RequestPathSync(between(terrain, each.to, {0, 0}));
        const PathResult result = PathRequestManager::RequestPathSync(between(terrain, {0, 0}, each.to));

        Cells waypoints;
        for (const FixVector3& point : result.path) {
            const Node& cell = terrain.NodeFromWorldPoint(point);
            waypoints.emplace_back(cell.gridX, cell.gridY);
        }
        EXPECT_EQ(waypoints, each.waypoints) << each.name;
        EXPECT_EQ(result.success, !each.waypoints.empty()) << each.name;
        terrain.object().destroyNow();
    }
}

// The order is that of a binary heap which swaps only for a strictly lower cost. Cell 4 rises to
// the top, giving 4,0,2,3,1,5. Each removal then puts the last entry at the top, where equal costs
// leave it: 5, 1, 3, 2, 0. Another tie rule would change the paths chosen between equal routes.
TEST(HeapTest, EqualCellsLeaveInTheOrderThatEveryClientShares) {
    std::vector<Node> cells(6);
    Heap heap;
    for (Node& cell : cells) {
        cell.gCost = 10;
        heap.Add(cell);
    }
    cells[4].gCost = 5;
    heap.UpdateItem(cells[4]);

    std::vector<std::ptrdiff_t> order;
    while (heap.Count() > 0) {
        // The heap hands back the very cell that was added, so the pointer difference is its
        // index. The vector must not grow while the heap is in use.
        order.push_back(&heap.RemoveFirst() - cells.data());
    }
    EXPECT_EQ(order, (std::vector<std::ptrdiff_t>{4, 5, 1, 3, 2, 0}));
}

TEST_F(PathTest, ASearchAllocatesOnlyItsResult) {
    Terrain& terrain = addGrid({".#...#...#.", ".#.#.#.#.#.", "...#...#.#."});
    const PathRequest winding = between(terrain, {0, 0}, {8, 2});
    const PathRequest hopeless = between(terrain, {0, 0}, {10, 0});

    // Reset after the grid and the requests are built, and read before the expectations, so that
    // neither they nor the test library add to the count.
    allocations = 0;
    const bool found = PathRequestManager::RequestPathSync(winding).success;
    const bool foundToo = PathRequestManager::RequestPathSync(hopeless).success;

    // The one allocation is the found path. The walled-off search returns an empty path, which
    // needs none.
    EXPECT_EQ(allocations, 1);
    EXPECT_TRUE(found);
    EXPECT_FALSE(foundToo);
}

TEST_F(PathTest, SteppingStopsBeforeABlockedCell) {
    addGrid({"....#..."});
    const FixVector3 start(-1.5, 2.0, 0.0);

    // The cells' centres run from -3.5 to 3.5 and the blocked one is at 0.5, so three units to the
    // right end at -0.5. To the left the way is clear and the full 1.25 is covered, fraction
    // included. A negative distance moves nothing.
    EXPECT_EQ(PathRequestManager::GetNewPosition(start, FixVector3::right, 3), FixVector3(-0.5, 2.0, 0.0));
    EXPECT_EQ(PathRequestManager::GetNewPosition(start, {-1, 0, 0}, Fix64(1.25)), FixVector3(-2.75, 2.0, 0.0));
    EXPECT_EQ(PathRequestManager::GetNewPosition(start, FixVector3::right, -1), start);
}

TEST_F(PathTest, TheServiceAnswersNeutrallyOnceItsGridIsGone) {
    addGrid({"##"}).object().destroyNow();

    // Both cells of the lost grid were blocked, so this answer cannot come from it.
    EXPECT_TRUE(PathRequestManager::CheckWalkable({}));
    EXPECT_FALSE(PathRequestManager::RequestPathSync({}).success);
    EXPECT_EQ(PathRequestManager::NodeFromWorldPoint({}), nullptr);
    EXPECT_EQ(PathRequestManager::GetRandomPosition(), FixVector3::Zero);
}

TEST_F(PathTest, AQueuedRequestIsAnsweredOnceInTheNextFrame) {
    PathRequest request = between(addGrid({"..."}), {0, 0}, {2, 0});
    int answers = 0;
    request.callback = [&](const std::vector<FixVector3>& path, bool success, Fix64 /*threshold*/) {
        answers += success && path.back() == request.pathEnd ? 1 : 0;
    };

    // Only queues the request. The second frame below shows that an answered request is not
    // answered again.
    PathRequestManager::RequestPath(request);
    EXPECT_EQ(answers, 0);
    m_engine.frame(0.02F);
    m_engine.frame(0.02F);
    EXPECT_EQ(answers, 1);
}

} // namespace

} // namespace kelvarra
