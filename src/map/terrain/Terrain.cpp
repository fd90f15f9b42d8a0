/*
 * Turns the terrain's settings into a grid of cells and finds the cell that a point lies in.
 * `Init` must come first, as it derives the cell counts and extents that layout and lookup share.
 * `CreateGrid` then lays out blocked cells, fills them from bytes over several frames or from a
 * survey at once, and ends with `ShowGrid`. Pointers to cells, those in `m_path` included, hold
 * only until the grid is cleared, so both lists are cleared together.
 */
#include "map/terrain/Terrain.h"

#include "engine/ui/UiControls.h"
#include "engine/world/DeclareComponent.h"
#include "engine/world/Object.h"
#include "map/terrain/GroundSurvey.h"
#include "map/terrain/MapEditorInitScript.h"
#include "math/SRandom.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

namespace kelvarra {
namespace {

constexpr int kMostCellsPerSide = 4096;
/// The lookup finds a cell through its share of the side, in twelve fractional bits: it is exact for every cell up to
/// this count, and beyond it only for powers of two.
constexpr int kMostCellsForAnyCount = 2048;

bool hasExactLookup(int cells) {
    // 2048 passes and 3000 does not; above 2048 only 4096 is left, where one step of the
    // twelve-bit share is exactly one cell.
    return cells <= kMostCellsForAnyCount ||
           (std::has_single_bit(static_cast<unsigned>(cells)) && cells <= kMostCellsPerSide);
}

int cellsAcross(float extent, Fix64 diameter) {
    const int cells = Fix64::RoundToInt(Fix64(extent) / diameter);
    if (diameter <= 0 || cells < 1 || cells > kMostCellsPerSide) {
        throw std::invalid_argument("the terrain's size and node radius give " + std::to_string(cells) +
                                    " cells a side");
    }
    if (!hasExactLookup(cells)) {
        throw std::invalid_argument("the terrain's size and node radius give " + std::to_string(cells) +
                                    " cells a side, too many to find each cell from a point: a side may have up to " +
                                    std::to_string(kMostCellsForAnyCount) + " cells, or " +
                                    std::to_string(kMostCellsPerSide) + " when it is a power of two");
    }
    return cells;
}

/// The column or row of `coordinate`, among `cells` that are centred on the origin and `extent` long in all.
int cellAlong(Fix64 coordinate, Fix64 extent, int cells) {
    // With 10 cells over an extent of 10, coordinate 2.5 gives a share of 0.75, then 7.5, and the
    // shift drops the fraction to leave 7. The far edge gives 10 and is clamped to 9, as is any
    // point beyond it; points before the near edge give 0.
    const Fix64 share = (coordinate + extent / 2) / extent;
    return static_cast<int>(std::clamp<std::int64_t>((cells * share).raw() >> Fix64::FRACTIONAL_PLACES, 0, cells - 1));
}

} // namespace

void Terrain::Init() {
    grid.clear();
    m_path.clear();
    nodeDiameter = Fix64(nodeRadius) * 2;
    gridSizeX = cellsAcross(gridWorldSize.x, nodeDiameter);
    gridSizeY = cellsAcross(gridWorldSize.y, nodeDiameter);
    // The extent is rebuilt from whole cells and may differ from `gridWorldSize`: 10 with a
    // diameter of 3 gives 3 cells and a width of 9.
    gridWidth = gridSizeX * nodeDiameter;
    gridHeight = gridSizeY * nodeDiameter;
}

engine::Routine Terrain::CreateGrid(std::function<void(float)> callback) {
    // Keeps the bytes alive while the routine waits between columns, even if `data` is changed
    // meanwhile.
    const std::shared_ptr<const engine::TextAsset> source = data;
    layOutCells();
    if (!source || source->bytes().empty()) {
        for (Node& node : grid) {
            surveyCell(node, Fix64(nodeRadius).toFloat());
        }
        ShowGrid();
        co_return;
    }
    // `readColumn` indexes the bytes without a check, so a short file has to be refused here.
    // Surplus bytes are ignored.
    if (source->bytes().size() < grid.size()) {
        throw std::length_error("the terrain has " + std::to_string(grid.size()) + " cells, but its data only " +
                                std::to_string(source->bytes().size()) + " bytes");
    }
    for (int x = 0; x < gridSizeX; ++x) {
        readColumn(x, source->bytes());
        if (callback) {
            // The share counts the columns before this one: four columns report 0, 0.25, 0.5 and
            // 0.75, so the end shows by the routine finishing, not by a 1.
            callback(static_cast<float>(x) / static_cast<float>(gridSizeX));
        }
        // Until the routine is through, lookups already work, but the columns not yet read are
        // still blocked.
        co_await engine::nextFrame();
    }
    ShowGrid();
}

void Terrain::layOutCells() {
    const Fix64 radius(nodeRadius);
    const FixVector3 bottomLeft = FixVector3(transform().position()) - FixVector3(gridWidth / 2, 0, gridHeight / 2);
    m_path.clear();
    grid.clear();
    // Rows outside and columns inside, so that the order of insertion matches `indexOf`. With a
    // width of 9 and a diameter of 3, the columns of a terrain at x = 0 are centred on -3, 0 and
    // 3.
    for (int y = 0; y < gridSizeY; ++y) {
        for (int x = 0; x < gridSizeX; ++x) {
            const FixVector3 offset(x * nodeDiameter + radius, 0, y * nodeDiameter + radius);
            grid.push_back({.worldPosition = bottomLeft + offset, .gridX = x, .gridY = y});
        }
    }
}

void Terrain::readColumn(int x, const std::string& bytes) {
    for (int y = 0; y < gridSizeY; ++y) {
        const auto bits = static_cast<unsigned char>(bytes[indexOf(x, y)]);
        Node& node = grid[indexOf(x, y)];
        node.walkable = (bits & kWalkableBit) != 0;
        // A byte of 2, buildable without walkable, therefore loads as a plain blocked cell.
        node.buildable = node.walkable && (bits & kBuildableBit) != 0;
        node.movementPenalty = node.walkable ? 0 : kBlockedPenalty;
    }
}

Node& Terrain::NodeFromWorldPoint(const FixVector3& worldPosition) {
    if (grid.empty()) {
        throw std::logic_error("the terrain's grid has not been built");
    }
    return grid[indexOf(cellAlong(worldPosition.x, gridWidth, gridSizeX),
                        cellAlong(worldPosition.z, gridHeight, gridSizeY))];
}

void Terrain::GetNeighbours(const Node& node, std::vector<Node*>& neighbours) {
    neighbours.clear();
    for (int x = node.gridX - 1; x <= node.gridX + 1; ++x) {
        for (int y = node.gridY - 1; y <= node.gridY + 1; ++y) {
            // `NodeFormXY` gives null beyond the border, so an inner cell has eight neighbours and
            // a corner cell of a larger grid three.
            if (Node* neighbour = NodeFormXY(x, y); neighbour != nullptr && neighbour != &node) {
                neighbours.push_back(neighbour);
            }
        }
    }
}

FixVector3 Terrain::GetRandomWalkablePosition() {
    // Without this test the loop below would never end on a fully blocked grid. It retries until
    // it hits a walkable cell, so the share of blocked cells affects how far `SRandom` advances.
    if (std::ranges::none_of(grid, &Node::walkable)) {
        throw std::runtime_error("the terrain has no walkable cell");
    }
    while (true) {
        const int x = SRandom::Range(0, gridSizeX);
        const int y = SRandom::Range(0, gridSizeY);
        if (const Node& node = grid[indexOf(x, y)]; node.walkable) {
            return node.worldPosition;
        }
    }
}

void declareTerrainTypes() {
    engine::declareComponent<Terrain>("Terrain")
        .field("gridWorldSize", &Terrain::gridWorldSize)
        .field("nodeRadius", &Terrain::nodeRadius)
        .field("data", &Terrain::data)
        .field("editable", &Terrain::editable)
        .field("displayGridGizmos", &Terrain::displayGridGizmos)
        .field("saveButton", &Terrain::saveButton)
        .field("saveFolder", &Terrain::saveFolder);
    declareEditorTypes();
}

} // namespace kelvarra
