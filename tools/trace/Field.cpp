/*
 * Builds the scene and the globals that a battle needs out of the members of a battle file.
 * `loadField` fixes the order: catalogues before the map info whose victory condition depends on
 * them, configuration before the positions, and the grid last. The readers turn JSON into plain
 * data, and the builders add named objects to the scene.
 */
#include "trace/Field.h"

#include "battle/ConfigDataUtils.h"
#include "battle/GameData.h"
#include "engine/world/Object.h"
#include "map/MapFactory.h"
#include "map/MapInfo.h"
#include "map/layout/Markers.h"
#include "map/terrain/PathRequestManager.h"

#include <nlohmann/json.hpp>

namespace kelvarra {
namespace {

// Serves respawn and card schedules alike, as both have `time`, `incTime` and a `List` of integer
// pairs. An entry [3, 2] becomes the pair {3, 2}.
template <typename Schedule>
std::vector<Schedule> readSchedules(const TableItem& mapInfo, std::string_view key) {
    std::vector<Schedule> schedules;
    for (const TableItem& item : mapInfo.elementsOf(key)) {
        Schedule& schedule = schedules.emplace_back();
        schedule.time = item.at("time").integer();
        schedule.incTime = item.at("incTime").integer();
        for (const TableItem& entry : item.elementsOf("List")) {
            schedule.List.push_back({entry[0].integer(), entry[1].integer()});
        }
    }
    return schedules;
}

/// The children of a list are named "1", "2" and so on.
engine::Object& addNumberedChild(engine::Object& list) {
    // The size is read before the child is added, so an empty list gets "1" and a list of two gets
    // "3".
    return engine::Object::create(std::to_string(list.children().size() + 1), &list);
}

engine::Object& addPoint(engine::Object& list, const TableItem& position) {
    engine::Object& point = addNumberedChild(list);
    point.transform().setLocalPosition({position[0].real(), position[1].real(), position[2].real()});
    return point;
}

void addMarker(engine::Object& point, std::string_view listName, const TableItem& fields) {
    if (const auto unitId = fields.member("UnitId")) {
        auto& treasure = point.addComponent<TreasureOptions>();
        treasure.UnitId = unitId->integer();
        treasure.RespawnInterval = fields.at("RespawnInterval").integer();
    }
    // The same field means two things: a troop's crystal in the tower list, a respawn point in the
    // other lists. A point with neither `UnitId` nor `TroopId` stays a bare position.
    if (const auto troopId = fields.member("TroopId"); troopId && listName == "TowerList") {
        point.addComponent<CrystalBehaviourScript>().TroopId = troopId->integer();
    } else if (troopId) {
        point.addComponent<MapRespawnPoint>().TroopId = troopId->integer();
    }
}

// Three levels deep: the third position in the second lane of the first troop becomes "1/2/3"
// below the list.
void addLanes(engine::Object& list, const TableItem& lanesByTroop) {
    for (const TableItem& lanes : lanesByTroop.elements()) {
        engine::Object& troop = addNumberedChild(list);
        for (const TableItem& positions : lanes.elements()) {
            engine::Object& lane = addNumberedChild(troop);
            for (const TableItem& position : positions.elements()) {
                addPoint(lane, position);
            }
        }
    }
}

std::string gridBytes(const TableItem& rows) {
    std::string bytes;
    for (const TableItem& row : rows.elements()) {
        for (const char digit : row.text()) {
            // Stores the number and not the character, so row "012" adds the bytes 0, 1 and 2.
            // Rows follow each other with no separator.
            bytes.push_back(static_cast<char>(digit - '0'));
        }
    }
    return bytes;
}

} // namespace

std::shared_ptr<MapInfo> readMapInfo(const TableItem& mapInfo) {
    auto info = std::make_shared<MapInfo>();
    mapInfo.read("MapId", info->MapId);
    mapInfo.read("MapSkin", info->MapSkin);
    mapInfo.read("Catalog", info->Catalog);
    if (const auto victory = mapInfo.member("victory")) {
        info->victory = std::make_shared<MapVictoryCondition>(victory->integer());
    }
    info->RespawnList1 = readSchedules<MapRespawnList>(mapInfo, "RespawnList1");
    info->RespawnList2 = readSchedules<MapRespawnList>(mapInfo, "RespawnList2");
    info->CardList1 = readSchedules<MapCardList>(mapInfo, "CardList1");
    info->CardList2 = readSchedules<MapCardList>(mapInfo, "CardList2");
    return info;
}

void buildLayout(const TableItem& layout) {
    engine::Object& root = engine::Object::create("Positions");
    for (const char* name : {"BaseList", "TowerList", "RespawnList", "TreasureList"}) {
        if (const auto points = layout.member(name)) {
            engine::Object& list = engine::Object::create(name, &root);
            for (const TableItem& point : points->elements()) {
                addMarker(addPoint(list, point.at("position")), name, point);
            }
        }
    }
    if (const auto lanes = layout.member("PathList")) {
        addLanes(engine::Object::create("PathList", &root), *lanes);
    }
}

void buildGrid(const TableItem& grid) {
    auto& terrain = engine::Object::create("AStar").addComponent<Terrain>();
    const TableItem size = grid.at("gridWorldSize");
    terrain.gridWorldSize = {size[0].real(), size[1].real()};
    terrain.nodeRadius = grid.at("nodeRadius").real();
    terrain.data = std::make_shared<engine::TextAsset>(gridBytes(grid.at("rows")));
    terrain.Init();
    // Creating the grid is a routine that advances in steps; running it to its end here means that
    // the path service is attached to a complete grid.
    for (engine::Routine build = terrain.CreateGrid(); build.step();) {
    }
    PathRequestManager::attachTo(terrain);
}

void loadField(const BattleFile& file) {
    loadCatalogues(file.tables);
    auto ownedMap = makeMap(GameData::g_GameType, readMapInfo(file.battle.at("mapInfo")));
    // The reference is taken before the move, which empties `ownedMap` but leaves the map itself
    // where it is.
    MapObject& map = *ownedMap;
    GameData::g_map = std::move(ownedMap);
    // The configuration is JSON kept as a string inside the battle file, hence a second parse.
    ConfigDataUtils::Instance().setData(nlohmann::json::parse(file.battle.at("config").text()));
    GameData::InitGameConfig();

    buildLayout(file.battle.at("layout"));
    map.Init();
    buildGrid(file.battle.at("grid"));
}

} // namespace kelvarra
