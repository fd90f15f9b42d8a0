/*
 * Checks the packed maps of the modes named at the end against the walking grid of their battles.
 * SetUp builds the terrain from the battle's grid rows and reads the map object that the mode's
 * own settings lead to. The tests then compare the two: markers and scenery by the cell under
 * their position, water by the circle it can fill, and the ground planes by their rectangles.
 * World x and z are measured from the middle of the map, and the height is ignored.
 */
#include "balance/DefaultBattle.h"
#include "engine/core/Engine.h"
#include "engine/world/Object.h"
#include "map/MapFactory.h"
#include "map/MapInfo.h"
#include "map/MapObject.h"
#include "map/terrain/Terrain.h"
#include "trace/Field.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <optional>
#include <regex>
#include <set>

namespace kelvarra::test {
namespace {

using nlohmann::json;

// The content is opened on first use and then shared by the tests, which only read it.
const DefaultContent& packed() {
    static const DefaultContent content(KELVARRA_BINARY_DIR "/kelvarra!assets");
    return content;
}

/// The scenery that stands in the way.
const std::set<std::string> kObstacles{"oak", "pine", "bush", "berries", "boulder", "rocks"};

/// How far from its middle the sheet's ground patch reaches, in units of its 100-unit box: the farthest point of its
/// outline, which is a chain of quadratic curves.
double patchReach() {
    const std::string sheet = packed().bytesOf("Res/Art/ground.png");
    std::smatch outline;
    const std::regex patch(R"re(id="patch" d="M([^"]*)Z")re");
    if (!std::regex_search(sheet, outline, patch)) {
        throw std::runtime_error("the ground sheet has no patch outline");
    }
    std::vector<double> numbers;
    // Only the numbers are taken and the command letters dropped, so the path must use absolute
    // coordinates: one start point, then a control point and an end point for each curve.
    const std::regex number(R"(-?\d+(\.\d+)?)");
    const std::string path = outline[1].str();
    for (std::sregex_iterator it(path.begin(), path.end(), number), end; it != end; ++it) {
        numbers.push_back(std::stod(it->str()));
    }
    double reach = 0;
    double fromX = numbers.at(0);
    double fromY = numbers.at(1);
    for (std::size_t i = 2; i + 3 < numbers.size(); i += 4) {
        // A curve stays within its control points, so it is sampled. From 100, 0 by way of 100,
        // 100 to 0, 100 the middle is 75, 75, at a distance of 106, where the control point would
        // give 141.
        constexpr int kSteps = 50;
        for (int step = 0; step <= kSteps; ++step) {
            const double t = static_cast<double>(step) / kSteps;
            const double x = (1 - t) * (1 - t) * fromX + 2 * (1 - t) * t * numbers[i] + t * t * numbers[i + 2];
            const double y = (1 - t) * (1 - t) * fromY + 2 * (1 - t) * t * numbers[i + 1] + t * t * numbers[i + 3];
            reach = std::max(reach, std::hypot(x, y));
        }
        fromX = numbers[i + 2];
        fromY = numbers[i + 3];
    }
    return reach / 100;
}

/// The width of a packed picture in world units: 100 of its pixels to a unit.
double widthOf(const std::string& picture) {
    const std::string bytes = packed().bytesOf(picture);
    std::smatch width;
    // The first width in the text counts, so the picture's own must precede those of its shapes. A
    // width of 250 gives 2.5 units.
    if (!std::regex_search(bytes, width, std::regex(R"re(width="([0-9.]+)")re"))) {
        throw std::runtime_error(picture + " has no width");
    }
    return std::stod(width[1].str()) / 100;
}

class PackedMaps : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        m_battle = packed().battle(GetParam(), 1, 1).battle;
        const TableItem grid = m_battle.at("grid");
        m_terrain = &engine::Object::create("AStar").addComponent<Terrain>();
        m_terrain->gridWorldSize = {grid.at("gridWorldSize")[0].real(), grid.at("gridWorldSize")[1].real()};
        m_terrain->nodeRadius = grid.at("nodeRadius").real();
        std::string bytes;
        for (const TableItem& row : grid.at("rows").elements()) {
            for (const char digit : row.text()) {
                // The digit characters become the byte values 0 to 9, as the terrain is given cell
                // values and not text.
                bytes.push_back(static_cast<char>(digit - '0'));
            }
        }
        m_terrain->data = std::make_shared<engine::TextAsset>(bytes);
        m_terrain->Init();
        // CreateGrid works in steps, so it is driven until step returns false; before that the
        // grid may be incomplete.
        for (engine::Routine build = m_terrain->CreateGrid(); build.step();) {
        }
        const json mode = json::parse(packed().bytesOf("Res/Json/modes.json")).at("modes").at(GetParam());
        // Going through makeMap yields the map path that the mode's own room type and map settings
        // give.
        const auto map = makeMap(static_cast<Packet::RoomType>(mode.at("gameType").get<int>()),
                                 readMapInfo(TableItem(mode.at("mapInfo"), GetParam())));
        m_map = json::parse(packed().bytesOf("Res/" + map->m_strMapPath + ".object"));
    }

    const Node& cellAt(float x, float z) const { return m_terrain->NodeFromWorldPoint({Fix64(x), 0, Fix64(z)}); }
    bool inside(float x, float z) const {
        // The field lies around the origin: a width of 40 takes x from -20 to 20, without the
        // edges.
        return std::abs(x) < m_terrain->gridWorldSize.x / 2 && std::abs(z) < m_terrain->gridWorldSize.y / 2;
    }

    engine::Engine m_engine;
    TableItem m_battle{json::object(), "battle"};
    Terrain* m_terrain = nullptr;
    json m_map;
};

TEST_P(PackedMaps, TheBorderIsBlockedAndEveryMarkerStandsOnOpenGround) {
    int open = 0;
    for (int x = 0; x < m_terrain->gridSizeX; ++x) {
        for (int y = 0; y < m_terrain->gridSizeY; ++y) {
            const bool border = x == 0 || y == 0 || x == m_terrain->gridSizeX - 1 || y == m_terrain->gridSizeY - 1;
            const Node& cell = *m_terrain->NodeFormXY(x, y);
            EXPECT_FALSE(border && cell.walkable) << "cell " << x << ", " << y;
            open += cell.walkable ? 1 : 0;
        }
    }
    // On a grid that is mostly blocked, the tests for obstacles and water would pass without
    // proving anything.
    EXPECT_GT(open, m_terrain->MaxSize() / 2);

    const TableItem layout = m_battle.at("layout");
    std::vector<TableItem> points;
    for (const char* list : {"BaseList", "TowerList", "RespawnList", "TreasureList"}) {
        for (const TableItem& point : layout.elementsOf(list)) {
            points.push_back(point.at("position"));
        }
    }
    // PathList is one level deeper: its entries hold lanes, and lanes hold bare points without a
    // position member.
    for (const TableItem& lanes : layout.elementsOf("PathList")) {
        for (const TableItem& lane : lanes.elements()) {
            const std::vector<TableItem> lanePoints = lane.elements();
            points.insert(points.end(), lanePoints.begin(), lanePoints.end());
        }
    }
    // Without a base the loop below could pass on an empty list.
    ASSERT_FALSE(layout.elementsOf("BaseList").empty());
    for (const TableItem& point : points) {
        EXPECT_TRUE(cellAt(point[0].real(), point[2].real()).walkable) << point.text();
    }
}

TEST_P(PackedMaps, TheGroundIsTexturedAndEveryObstacleInTheFieldStandsOnABlockedCell) {
    bool textured = false;
    int obstacles = 0;
    for (const json& child : m_map.at("children")) {
        const json components = child.value("components", json::object());
        textured = textured || (components.contains("MeshVisual") && components.at("MeshVisual").contains("picture"));
        if (child.value("name", "") != "Scenery") {
            continue;
        }
        for (const json& prop : child.at("children")) {
            const auto x = prop.at("position")[0].get<float>();
            const auto z = prop.at("position")[2].get<float>();
            // Props beyond the field have no cell of their own to compare with.
            if (kObstacles.contains(prop.at("name").get<std::string>()) && inside(x, z)) {
                ++obstacles;
                EXPECT_FALSE(cellAt(x, z).walkable) << prop.at("name") << " at " << x << ", " << z;
            }
        }
    }
    EXPECT_TRUE(textured);
    // Guards against renamed props, with which nothing would be checked.
    EXPECT_GT(obstacles, 20);
}

/// A unit may stand anywhere on an open cell, right up to a blocked one, so water drawn over or next to an open cell
/// would show a hero standing in a pond. Water keeps a unit's feet away from open cells.
/// A plane of ground in x and z: its far left corner, where its turf starts, and its size.
struct GroundPlane {
    // Smallest x and greatest z. The vector's y holds z, so the plane runs down from here.
    glm::vec2 farLeft;
    glm::vec2 size;
    float tile;

    // Edges count as covered, so two planes that touch both cover their common line.
    bool covers(glm::vec2 point) const {
        return point.x >= farLeft.x && point.x <= farLeft.x + size.x && point.y <= farLeft.y &&
               point.y >= farLeft.y - size.y;
    }
};

GroundPlane planeOf(const json& object) {
    const json& mesh = object.at("components").at("MeshVisual");
    const glm::vec2 size{mesh.at("size")[0].get<float>(), mesh.at("size")[1].get<float>()};
    const json position = object.value("position", json::array({0, 0, 0}));
    // A position is the plane's middle: a size of 10 by 6 at 0, 0 puts the far left corner at -5,
    // 3.
    const glm::vec2 centre{position[0].get<float>(), position[2].get<float>()};
    return {centre + glm::vec2(-size.x, size.y) / 2.0F, size, mesh.value("tile", 0.0F)};
}

TEST_P(PackedMaps, TheGroundRoundTheMapLiesOnlyAroundItsOwnAndItsTurfRunsOnAcrossTheStrips) {
    std::optional<GroundPlane> field;
    std::vector<GroundPlane> strips;
    for (const json& child : m_map.at("children")) {
        if (child.value("name", "") == "d1") {
            field = planeOf(child);
        } else if (child.value("name", "") == "Outskirts") {
            for (const json& strip : child.at("children")) {
                strips.push_back(planeOf(strip));
            }
        }
    }
    ASSERT_TRUE(field.has_value());
    ASSERT_FALSE(strips.empty());
    glm::vec2 farLeft = strips.front().farLeft;
    glm::vec2 nearRight = farLeft;
    for (const GroundPlane& strip : strips) {
        farLeft = {std::min(farLeft.x, strip.farLeft.x), std::max(farLeft.y, strip.farLeft.y)};
        nearRight = glm::max(nearRight, strip.farLeft + glm::vec2(strip.size.x, 0));
        nearRight.y = std::min(nearRight.y, strip.farLeft.y - strip.size.y);
    }
    for (const GroundPlane& strip : strips) {
        // Whole repeats from the common corner, so that the turf runs on as over one plane.
        const glm::vec2 offset = glm::abs(strip.farLeft - farLeft) / strip.tile;
        // With a tile of 4, a strip that starts 12 from the corner is 3 repeats away and passes;
        // at 13 it would be 3.25 repeats, and the turf would show a seam.
        EXPECT_FLOAT_EQ(offset.x, std::round(offset.x));
        EXPECT_FLOAT_EQ(offset.y, std::round(offset.y));
    }
    const auto coveringStrips = [&](glm::vec2 point) {
        return std::ranges::count_if(strips, [&](const GroundPlane& strip) { return strip.covers(point); });
    };
    const float tile = strips.front().tile;
    // Starting a quarter unit in keeps the points off edges that lie a multiple of half a unit
    // from the corner.
    for (float x = farLeft.x + 0.25F; x < nearRight.x; x += 0.5F) {
        for (float z = farLeft.y - 0.25F; z > nearRight.y; z -= 0.5F) {
            const glm::vec2 point{x, z};
            // The field less one tile on each side. In the rim between, strips may reach under the
            // map's ground or not, so neither check applies. A field of 40 by 30 with a tile of 4
            // leaves 32 by 22.
            const GroundPlane inner{field->farLeft + glm::vec2(tile, -tile), field->size - 2 * tile, tile};
            if (!field->covers(point)) {
                ASSERT_GT(coveringStrips(point), 0) << "no ground at " << x << ", " << z;
            } else if (inner.covers(point)) {
                ASSERT_EQ(coveringStrips(point), 0) << "ground under the map's at " << x << ", " << z;
            }
        }
    }
}

TEST_P(PackedMaps, WaterIsDrawnOnlyOverBlockedCellsAndAFootAwayFromOpenOnes) {
    constexpr double kFoot = 0.25;
    const double reach = patchReach();
    int waters = 0;
    for (const json& child : m_map.at("children")) {
        if (child.value("name", "") != "Scenery") {
            continue;
        }
        for (const json& patch : child.at("children")) {
            if (patch.at("name") != "water") {
                continue;
            }
            ++waters;
            const auto x = patch.at("position")[0].get<double>();
            const auto z = patch.at("position")[2].get<double>();
            // The circle goes through the patch's farthest point, so it holds the whole outline.
            // With a reach of 0.5, a width of 2 and a scale of 1.5 it is 1.5, plus 0.25 for the
            // foot.
            const double radius =
                reach * widthOf(patch.at("components").at("SpriteVisual").at("picture")) * patch.value("scale", 1.0) +
                kFoot;
            constexpr int kRim = 24;
            // Points 0 to 23 lie 15 degrees apart on the rim, and the last one is the middle.
            for (int point = 0; point <= kRim; ++point) {
                const double angle = 2 * std::numbers::pi * point / kRim;
                const double atX = x + (point < kRim ? radius * std::cos(angle) : 0);
                const double atZ = z + (point < kRim ? radius * std::sin(angle) : 0);
                EXPECT_FALSE(cellAt(static_cast<float>(atX), static_cast<float>(atZ)).walkable)
                    << "water at " << x << ", " << z << " reaches the open cell at " << atX << ", " << atZ;
            }
        }
    }
    EXPECT_GT(waters, 3);
}

// Each name must be a key under modes in modes.json, and a mode is checked only if it is listed
// here.
INSTANTIATE_TEST_SUITE_P(EveryMode, PackedMaps,
                         testing::Values("standard", "speed", "pick", "tutorial", "defence", "face", "team"));

} // namespace
} // namespace kelvarra::test
