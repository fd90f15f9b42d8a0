/*
 * Checks the map editor through real pointer and key events, the pixels on screen, the files it
 * saves and the debug lines it draws. A camera straight above the grid lets screenOf turn a cell
 * into the point to click, and click plays the events over several frames. Saved files go to the
 * test's own folder, where they are read back and loaded into a second terrain for comparison. The
 * drawing tests count lines instead of looking at pixels.
 */
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshVisual.h"
#include "engine/world/Object.h"
#include "engine/world/Transform.h"
#include "map/terrain/AStarPath.h"
#include "map/terrain/Grids.h"
#include "map/terrain/MapEditorInitScript.h"
#include "support/ScreenTest.h"

#include <filesystem>

namespace kelvarra::test {
namespace {

using engine::PointerEvent;

/// An editable grid seen from straight above, with the path service.
class EditorTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto& camera = engine::Object::create("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 20, 0});
        // A pitch of 90 degrees looks straight down, so that each cell has its own place on the
        // screen.
        camera.transform().setEulerAngles({90, 0, 0});
        camera.addComponent<engine::Camera>().orthographicSize = 3;
    }

    // Reads rows as addGrid does, but also turns on editing and the grid's drawing and sets where
    // it saves.
    Terrain& editableGrid(const std::vector<std::string>& rows) {
        std::string bytes;
        for (const std::string& row : rows) {
            for (const char cell : row) {
                bytes += cell == '#' ? '\0' : cell == '~' ? '\1' : '\3';
            }
        }
        Terrain& terrain = addTerrain({rows.front().size(), rows.size()}, 0.5F, bytes);
        terrain.editable = true;
        terrain.displayGridGizmos = true;
        terrain.saveFolder = m_folder / "maps";
        buildCells(terrain);
        PathRequestManager::attachTo(terrain);
        return terrain;
    }

    // Press and release fall in separate frames, and Control is held across both. The last frame
    // lets the release of Control take effect, so that it cannot leak into the next click.
    void click(glm::vec2 screen, bool control = false) {
        if (control) {
            feed(engine::KeyEvent{.key = engine::Key::Control, .down = true});
        }
        feed(PointerEvent{.kind = PointerEvent::Kind::Down, .pointer = 0, .position = screen});
        runFrames(1);
        feed(PointerEvent{.kind = PointerEvent::Kind::Up, .pointer = 0, .position = screen});
        runFrames(1);
        if (control) {
            feed(engine::KeyEvent{.key = engine::Key::Control, .down = false});
        }
        runFrames(1);
    }

    glm::vec2 screenOf(const Node& node) {
        // The conversion to two components drops the depth.
        return glm::vec2(engine::Camera::main()->worldToScreen(node.worldPosition.ToVector3()));
    }

    // A missing file reads as empty, so a caller must check the size before it looks at single
    // bytes.
    std::string savedBytes() { return engine::files::read(m_folder / "maps" + "/" + Terrain::kSavedName).value_or(""); }
};

TEST_F(EditorTest, AClickTogglesTheCellUnderThePointerAndItsSquare) {
    Terrain& terrain = editableGrid({"......", "......", "......", "......"});
    runFrames(2);
    Node& cell = *terrain.NodeFormXY(1, 2);
    const glm::vec2 at = screenOf(cell);
    EXPECT_GT(pixel(at).g, 150) << "a buildable cell is green";

    click(at);
    // The first click clears walkable and sets the penalty, and the second brings walkable back.
    // The click with Control then changes only buildable.
    EXPECT_FALSE(cell.walkable);
    EXPECT_EQ(cell.movementPenalty, Terrain::kBlockedPenalty);
    EXPECT_GT(pixel(at).r, 150);
    EXPECT_LT(pixel(at).g, 100) << "a blocked cell is red";
    savePicture("grid-editor");

    click(at);
    EXPECT_TRUE(cell.walkable);
    click(at, true);
    EXPECT_FALSE(cell.buildable) << "with Control the click takes the buildable flag";
    EXPECT_TRUE(cell.walkable);
    EXPECT_EQ(terrain.NodeFormXY(0, 2)->walkable, true) << "no other cell changes";
}

TEST_F(EditorTest, SavingBlocksTheCellsThatNoPathReachesAndWritesBytesThatLoadAsTheGrid) {
    // The corner beyond the wall cannot reach the origin.
    Terrain& terrain = editableGrid({"..#...", "###...", "......", "~....."});
    // The two open cells at the top left are closed in by blocked ones, diagonals included. Saving
    // changes the live grid too: they lose both flags before the bytes are written.
    ASSERT_TRUE(terrain.save());
    EXPECT_FALSE(terrain.NodeFormXY(0, 0)->walkable);
    EXPECT_FALSE(terrain.NodeFormXY(1, 0)->buildable);
    EXPECT_TRUE(terrain.NodeFormXY(5, 3)->walkable);

    const std::string bytes = savedBytes();
    ASSERT_EQ(bytes.size(), 24U);
    // Bytes run row by row. The two cut-off cells and the wall give three zeros, followed by three
    // open cells. The length is passed because the text starts with a zero byte and would
    // otherwise end there.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\0\0\0\3\3\3", 6));
    // Row 3, column 0 of a grid 6 wide: 3 * 6 + 0 = 18.
    EXPECT_EQ(bytes[18], '\1') << "walkable only";

    Terrain& loaded = addTerrain({6, 4}, 0.5F, bytes);
    buildCells(loaded);
    for (std::size_t i = 0; i < terrain.grid.size(); ++i) {
        EXPECT_EQ(loaded.grid[i].walkable, terrain.grid[i].walkable) << i;
        EXPECT_EQ(loaded.grid[i].buildable, terrain.grid[i].buildable) << i;
    }
}

TEST_F(EditorTest, AFailedWriteIsLoggedAndLeavesWhatWasThere) {
    // A plain file with the folder's name, so that the folder cannot be created.
    engine::files::write(m_folder / "taken", "x");
    EXPECT_FALSE(Terrain::Createfile(m_folder / "taken", "level1.bytes", "new"));
    EXPECT_THAT(m_log.errors(), testing::ElementsAre(testing::HasSubstr("taken/level1.bytes")));
    EXPECT_EQ(engine::files::read(m_folder / "taken"), "x");

    // A folder in the file's place is not replaced either.
    std::filesystem::create_directories(m_folder / "maps/level1.bytes/inside");
    EXPECT_FALSE(Terrain::Createfile(m_folder / "maps", "level1.bytes", "new"));
    // Finds only the second error, so reading the log above has also emptied it.
    EXPECT_THAT(m_log.errors(), testing::ElementsAre(testing::HasSubstr("maps/level1.bytes")));
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "maps/level1.bytes/inside"));
}

TEST_F(EditorTest, TheEditorSceneStartBuildsTheNamedGridAndItsPathService) {
    Terrain& terrain = addTerrain({6, 4}, 0.5F, std::string(24, '\3'));
    terrain.object().setName("AStarMap7");
    // Init has already run in addTerrain. Clearing the width means that the 24 cells below can
    // appear only if the script sets the grid up again.
    terrain.gridSizeX = 0;
    auto& script = engine::Object::create("init").addComponent<MapEditorInitScript>();
    runFrames(10);
    EXPECT_EQ(terrain.grid.size(), 24U);
    EXPECT_TRUE(PathRequestManager::RequestPathSync({terrain.grid[0].worldPosition, FixVector3::Zero}).success);
    // The grid and its path service work some frames before the script reports that it is ready.
    EXPECT_FALSE(script.ready);
    runFrames(15);
    EXPECT_TRUE(script.ready);
}

TEST_F(EditorTest, GizmosDrawTheGridItsCellsThePathAndCircles) {
    Terrain& terrain = editableGrid({"....", "...."});
    terrain.displayGridGizmos = false;
    auto& draw = m_engine.service<engine::DebugDraw>();
    terrain.drawGizmos(draw);
    // A box has 12 edges: one box round the grid and one for each of its 8 cells make 108 lines,
    // although the display flag is off.
    EXPECT_EQ(draw.count(), 12U * (1 + 8));
    ASSERT_TRUE(
        PathRequestManager::RequestPathSync({terrain.grid[0].worldPosition, terrain.grid[7].worldPosition}).success);
    const std::size_t before = draw.count();
    terrain.drawGizmos(draw);
    // The search leaves its result in m_path, and each entry adds a box to the next drawing.
    EXPECT_EQ(draw.count() - before, 12U * (1 + 8 + terrain.m_path.size()));
    EXPECT_FALSE(terrain.m_path.empty());

    const std::size_t lines = draw.count();
    GizmosUtils::DrawCircle(terrain.transform(), 2, 1.0F, engine::Color::white());
    // A step of 1 radian fits 0, 1, ... 6 into a full turn of 6.28, so there are six lines between
    // seven points and one to close.
    EXPECT_EQ(draw.count() - lines, 7U) << "angles 0 to 6, then closed";
    GizmosUtils::DrawArc(terrain.transform(), 2, 90, 0.5F, engine::Color::white());
    // 90 degrees are 1.57 radians, which gives points at 0, 0.5, 1 and 1.5: three lines between
    // them and two to the centre.
    EXPECT_EQ(draw.count() - lines, 7U + 5U) << "the centre, four steps to 1.5 radians, back";
}

TEST_F(EditorTest, AFollowedPathIsDrawnAsBallsOverItsLookPointsJoinedByLines) {
    auto& draw = m_engine.service<engine::DebugDraw>();
    draw.circle({}, 1);
    // Measured and not written as a number, so the test holds for whatever count of lines a circle
    // is drawn with.
    const std::size_t circle = draw.count();
    const AStarPath path({{1, 0, 1}, {2, 0, 1}, {2, 0, 3}}, {3, 0, 3}, Fix64::Zero);
    path.DrawWithGizmos(draw);
    // One line fewer than there are balls, as the path is not closed into a loop.
    EXPECT_EQ(draw.count() - circle, 4 * 3 * circle + 3) << "four balls of three circles, three lines between";
}

} // namespace
} // namespace kelvarra::test
