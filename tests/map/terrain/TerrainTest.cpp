/*
 * Checks how a terrain grid gets its cells, from bytes or by surveying the colliders in the scene,
 * and how world points map to cells and back. Grids are centred on the origin, and buildCells runs
 * the stepwise build to its end and reports how many steps it took. Further tests fix which sizes
 * are refused and how random positions use the shared random stream.
 */
#include "engine/core/Engine.h"
#include "engine/physics/Colliders.h"
#include "map/terrain/Grids.h"
#include "map/terrain/GroundLayers.h"
#include "math/SRandom.h"

#include <gtest/gtest.h>

namespace kelvarra {
namespace {

class TerrainTest : public testing::Test {
    engine::Engine m_engine;
};

TEST_F(TerrainTest, PointsFallInTheirCellOrOnTheNearestBorder) {
    Terrain& terrain = addTerrain({60, 40}, 0.5F, std::string(60 * 40, '\1'));
    buildCells(terrain);

    // Half of 60 by 40 is 30 by 20, and the first centre lies half a cell inside: -29.5, -19.5.
    // The origin is on a border and belongs to the higher cell, 30, 20. Points beyond the edge go
    // to the nearest border cell. At the end, 10 / 0.6 = 16.7 rounds to 17 cells.
    EXPECT_EQ(terrain.NodeFormXY(0, 0)->worldPosition, FixVector3(-29.5, 0.0, -19.5));
    EXPECT_EQ(&terrain.NodeFromWorldPoint(FixVector3::Zero), terrain.NodeFormXY(30, 20));
    EXPECT_EQ(&terrain.NodeFromWorldPoint({30, 0, -500}), terrain.NodeFormXY(59, 0));
    EXPECT_EQ(&terrain.NodeFromWorldPoint({-31, 0, 20}), terrain.NodeFormXY(0, 39));
    EXPECT_EQ(terrain.NodeFormXY(60, 0), nullptr);
    EXPECT_EQ(terrain.NodeFormXY(0, -1), nullptr);
    EXPECT_EQ(addTerrain({10, 10}, 0.3F, "").gridSizeX, 17);
}

TEST_F(TerrainTest, BytesAreReadAColumnInEachStep) {
    Terrain& terrain = addTerrain({4, 1}, 0.5F, {'\0', '\1', '\2', '\xFF'});
    std::vector<float> progress;

    // Four columns, each followed by a pause, and the final run to the end make five steps.
    // Progress is reported before a column's share is added, so it never reaches 1.
    EXPECT_EQ(buildCells(terrain, [&](float share) { progress.push_back(share); }), 5);

    EXPECT_EQ(progress, (std::vector{0.0F, 0.25F, 0.5F, 0.75F}));
    std::vector<std::tuple<bool, bool, int>> cells;
    for (const Node& node : terrain.grid) {
        cells.emplace_back(node.walkable, node.buildable, node.movementPenalty);
    }
    // Bit 0 makes a cell walkable and bit 1 buildable, but the second counts only with the first:
    // the byte 2 gives a blocked cell with its penalty. Higher bits are ignored, so 0xFF reads
    // like 3.
    EXPECT_EQ(cells, (decltype(cells){{false, false, 10}, {true, false, 0}, {false, false, 10}, {true, true, 0}}));
}

void addSlab(int layer, glm::vec3 centre, glm::vec3 size, float tilt = 0) {
    engine::Object& slab = engine::Object::create();
    slab.setLayer(layer);
    slab.transform().setPosition(centre);
    slab.transform().setEulerAngles({tilt, 0, 0});
    slab.addComponent<engine::BoxCollider>().size = size;
}

TEST_F(TerrainTest, WithoutBytesTheGroundIsSurveyed) {
    // The cells' centres lie at x = -5, -3, ... 5, and their corners a unit to each side.
    addSlab(kGroundLayer, {-5, 0, 0}, {1, 2, 4});
    // Covers the cell's centre but not its corners. Corners over nothing do not block a cell, as
    // the slab at -5 shows, so the tilt alone decides here.
    addSlab(kGroundLayer, {-3, 0, 0}, {1, 0.1F, 1}, 60);
    addSlab(kLevelGroundLayer, {-1, 0, 0}, {1, 0.1F, 1}, 60);
    addSlab(0, {1, 0, 0}, {1, 1, 4});
    addSlab(kGroundLayer, {3, 0, 0}, {1, 1, 4});
    // Spans x from 3.5 to 6.5 with its top at 0.8. The cell at 3 has its centre at 0.5 but corners
    // at x = 4 on this slab, and that rise of 0.3 blocks it. The cell at 5 has all its corners on
    // the slab and is level.
    addSlab(kGroundLayer, {5, 0.3F, 0}, {3, 1, 4});
    Terrain& terrain = addTerrain({12, 2}, 1, "");

    // A survey takes a single step and must not report progress.
    EXPECT_EQ(buildCells(terrain, [](float) { FAIL(); }), 1);

    std::vector<std::pair<bool, int>> cells;
    for (const Node& node : terrain.grid) {
        EXPECT_TRUE(node.buildable);
        cells.emplace_back(node.walkable, node.movementPenalty);
    }
    // Raised, steep, steep but counted as level, on another layer, below a step, on top of it.
    EXPECT_EQ(cells, (decltype(cells){{true, 0}, {false, 10}, {true, 0}, {false, 0}, {false, 10}, {true, 0}}));
}

TEST_F(TerrainTest, BadGridsAreErrors) {
    EXPECT_THROW(addTerrain({4, 4}, 0, ""), std::invalid_argument);
    EXPECT_THROW(buildCells(addTerrain({2, 2}, 0.5F, "111")), std::length_error);
    // Random positions are drawn until one is walkable, so a grid with none has to be refused or
    // the draw would not end.
    EXPECT_THROW(addGrid({"##", "##"}).GetRandomWalkablePosition(), std::runtime_error);
}

TEST_F(TerrainTest, EveryCellCentreIsFoundInItsCellOnTheWidestGridsAccepted) {
    for (const int cells : {2047, 2048, 4096}) {
        Terrain& terrain = addTerrain({cells, 1}, 0.5F, std::string(cells, '\1'));
        buildCells(terrain);
        for (int x = 0; x < cells; ++x) {
            const Node& cell = *terrain.NodeFormXY(x, 0);
            // Compares addresses, so the point must lead back to the same cell and not just to one
            // with equal contents.
            ASSERT_EQ(&terrain.NodeFromWorldPoint(cell.worldPosition), &cell) << "cell " << x << " of " << cells;
        }
    }
    for (const int cells : {2049, 2051, 3000, 4095}) {
        EXPECT_THROW(addTerrain({cells, 1}, 0.5F, ""), std::invalid_argument) << cells << " cells";
        EXPECT_THROW(addTerrain({1, cells}, 0.5F, ""), std::invalid_argument) << cells << " cells";
    }
}

TEST_F(TerrainTest, ARandomPositionDrawsTheColumnThenTheRowUntilOneIsWalkable) {
    Terrain& terrain = addGrid({"###", "##."});
    SRandom::seed(5);
    // Replays the expected draws: column and row are both drawn on each try, even when the column
    // alone rules the cell out. Only (2,1) is walkable.
    for (bool found = false; !found;) {
        const int x = SRandom::Next(3);
        const int y = SRandom::Next(2);
        found = x == 2 && y == 1;
    }
    const std::uint64_t expected = SRandom::state();
    SRandom::seed(5);

    EXPECT_EQ(PathRequestManager::GetRandomPosition(), terrain.NodeFormXY(2, 1)->worldPosition);
    // Equal states show that the same number of draws was used, so whatever draws from the stream
    // next gets the same values.
    EXPECT_EQ(SRandom::state(), expected);
}

} // namespace

} // namespace kelvarra
