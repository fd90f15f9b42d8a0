#pragma once

#include "trace/BattleFile.h"

#include <memory>

namespace kelvarra {

struct MapInfo;

// These turn the members of a battle file into what the battle scene gets from the scripts and from templates.

/// The victory table must have been loaded.
std::shared_ptr<MapInfo> readMapInfo(const TableItem& mapInfo);
/// Adds the object "Positions" with its lists and markers to the scene.
void buildLayout(const TableItem& layout);
/// Adds the object "AStar" with a finished grid and the path service.
void buildGrid(const TableItem& grid);

/// All that precedes the battle's start: the tables, the map for `GameData::g_GameType`, the configuration, the layout
/// and the grid. An engine must exist.
void loadField(const BattleFile& file);

} // namespace kelvarra
