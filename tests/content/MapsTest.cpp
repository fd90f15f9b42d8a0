#include "balance/DefaultBattle.h"
#include "engine/core/Engine.h"
#include "engine/world/Object.h"
#include "map/MapFactory.h"
#include "map/MapInfo.h"
#include "map/MapObject.h"
#include "map/terrain/Terrain.h"
#include "trace/Field.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace kelvarra::test {
namespace {

using nlohmann::json;

const DefaultContent& packed() {
    static const DefaultContent content(KELVARRA_BINARY_DIR "/kelvarra!assets");
    return content;
}

/// The scenery that stands in the way.
const std::set<std::string> kObstacles{"oak", "pine", "bush", "berries", "boulder", "rocks"};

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
                bytes.push_back(static_cast<char>(digit - '0'));
            }
        }
        m_terrain->data = std::make_shared<engine::TextAsset>(bytes);
        m_terrain->Init();
        for (engine::Routine build = m_terrain->CreateGrid(); build.step();) {
        }
        const json mode = json::parse(packed().bytesOf("Res/Json/modes.json")).at("modes").at(GetParam());
        const auto map = makeMap(static_cast<Packet::RoomType>(mode.at("gameType").get<int>()),
                                 readMapInfo(TableItem(mode.at("mapInfo"), GetParam())));
        m_map = json::parse(packed().bytesOf("Res/" + map->m_strMapPath + ".object"));
    }

    const Node& cellAt(float x, float z) const { return m_terrain->NodeFromWorldPoint({Fix64(x), 0, Fix64(z)}); }
    bool inside(float x, float z) const {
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
    EXPECT_GT(open, m_terrain->MaxSize() / 2);

    const TableItem layout = m_battle.at("layout");
    std::vector<TableItem> points;
    for (const char* list : {"BaseList", "TowerList", "RespawnList", "TreasureList"}) {
        for (const TableItem& point : layout.elementsOf(list)) {
            points.push_back(point.at("position"));
        }
    }
    for (const TableItem& lanes : layout.elementsOf("PathList")) {
        for (const TableItem& lane : lanes.elements()) {
            const std::vector<TableItem> lanePoints = lane.elements();
            points.insert(points.end(), lanePoints.begin(), lanePoints.end());
        }
    }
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
            if (kObstacles.contains(prop.at("name").get<std::string>()) && inside(x, z)) {
                ++obstacles;
                EXPECT_FALSE(cellAt(x, z).walkable) << prop.at("name") << " at " << x << ", " << z;
            }
        }
    }
    EXPECT_TRUE(textured);
    EXPECT_GT(obstacles, 20);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, PackedMaps,
                         testing::Values("standard", "speed", "pick", "tutorial", "defence", "face", "team"));

} // namespace
} // namespace kelvarra::test
