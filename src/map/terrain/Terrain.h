#pragma once

#include "engine/assets/Asset.h"
#include "engine/world/Component.h"
#include "map/terrain/Node.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelvarra {

namespace engine {
class DebugDraw;
class MeshVisual;
class UiButton;
} // namespace engine

/// The walkability grid of a map. Its object must stand at x = 0, z = 0: cells are laid out around the object, but
/// looked up from the world's origin.
class Terrain : public engine::Component {
public:
    /// The bits of a cell in the grid bytes. A blocked cell is never buildable.
    static constexpr unsigned kWalkableBit = 1;
    static constexpr unsigned kBuildableBit = 2;
    /// The movement penalty of a blocked cell.
    static constexpr int kBlockedPenalty = 10;

    // The settings.
    /// The extent along x and along z.
    glm::vec2 gridWorldSize{};
    /// Half the side of a cell.
    float nodeRadius = 0;
    /// One byte for each cell, x varying fastest. Without any, the grid is probed from the scene's ground.
    std::shared_ptr<const engine::TextAsset> data;
    bool editable = false;
    bool displayGridGizmos = false;

    // Set by `Init`.
    Fix64 nodeDiameter;
    int gridSizeX = 0;
    int gridSizeY = 0;
    Fix64 gridWidth;
    Fix64 gridHeight;

    /// Cell (x, y) is at x + y * gridSizeX.
    std::vector<Node> grid;
    /// The cells of the last path found, from its end backward.
    std::vector<Node*> m_path;

    /// Throws std::invalid_argument when the settings give no cell, or absurdly many.
    void Init();
    /// Builds the cells: from bytes a column in each step, reporting the share done to `callback`, which may be
    /// empty; without bytes all at once. Throws std::length_error when the bytes are too few.
    engine::Routine CreateGrid(std::function<void(float)> callback = {});

    int MaxSize() const { return gridSizeX * gridSizeY; }
    /// A point outside the grid falls on the nearest border cell. Throws std::logic_error before the grid is built.
    Node& NodeFromWorldPoint(const FixVector3& worldPosition);
    /// Null outside the grid.
    Node* NodeFormXY(int x, int y) {
        const bool isInside = x >= 0 && y >= 0 && x < gridSizeX && y < gridSizeY && !grid.empty();
        return isInside ? &grid[indexOf(x, y)] : nullptr;
    }
    /// Fills `neighbours` with the up to eight cells around `node`, column by column.
    void GetNeighbours(const Node& node, std::vector<Node*>& neighbours);
    /// Draws two random numbers for each try. Throws std::runtime_error when no cell is walkable.
    FixVector3 GetRandomWalkablePosition();
    void setPath(const std::vector<Node*>& path) { m_path = path; }

    // Editor mode: a map author toggles cells with the mouse and saves the bytes.
    /// The file that `save` writes, in `saveFolder`.
    static constexpr const char* kSavedName = "level1.bytes";
    /// Runs `save` when clicked; may be empty.
    engine::Handle<engine::UiButton> saveButton;
    /// Where `save` writes; empty for the application's data folder.
    std::string saveFolder;
    /// The parent of the cells' squares, in editor mode once the grid is built.
    engine::Handle<engine::Object> cubes;

    /// In editor mode, gives each cell a coloured square under `cubes`: green when buildable, yellow when walkable
    /// only, red when blocked.
    void ShowGrid();
    /// Flips the cell's `buildable`, or else its `walkable`, and recolours its square.
    void toggle(Node& node, bool buildable);
    /// Blocks each walkable cell from which no path leads to the origin, then writes the bytes. False, with the
    /// error logged, when they could not be written.
    bool save();
    /// The grid as bytes: 0 blocked, 1 walkable, 3 walkable and buildable.
    std::string bytes() const;
    /// Writes `bytes` beside the file and renames them into its place, so a failure leaves the old file whole. False,
    /// with the error logged, when it fails.
    static bool Createfile(const std::string& path, const std::string& name, const std::string& bytes);
    /// The outline of the grid, each cell five above its centre, and the last path one above.
    void drawGizmos(engine::DebugDraw& draw) const;

    void OnStart() override;
    void OnFrame() override;

private:
    void recolour(const Node& node);
    std::vector<engine::Handle<engine::MeshVisual>> m_cubes;

    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(x + y * gridSizeX); }
    void layOutCells();
    void readColumn(int x, const std::string& bytes);
};

/// Lets templates name Terrain and the map editor's start.
void declareTerrainTypes();

} // namespace kelvarra
