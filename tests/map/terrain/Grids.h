#pragma once

#include "engine/world/Object.h"
#include "map/terrain/PathRequestManager.h"

#include <string>
#include <vector>

namespace kelvarra {

inline Terrain& addTerrain(glm::vec2 size, float nodeRadius, const std::string& bytes) {
    auto& terrain = engine::Object::create("AStar").addComponent<Terrain>();
    terrain.gridWorldSize = size;
    terrain.nodeRadius = nodeRadius;
    terrain.data = std::make_shared<engine::TextAsset>(bytes);
    terrain.Init();
    return terrain;
}

/// Builds the grid. Returns the number of steps that took.
inline int buildCells(Terrain& terrain, std::function<void(float)> progress = {}) {
    int steps = 1;
    for (engine::Routine routine = terrain.CreateGrid(std::move(progress)); routine.step();) {
        ++steps;
    }
    return steps;
}

/// A grid of unit cells around the origin, with the path service. `rows` run along +z: '#' is blocked, '~' is
/// walkable only, and anything else is buildable.
inline Terrain& addGrid(const std::vector<std::string>& rows) {
    std::string bytes;
    for (const std::string& row : rows) {
        for (const char cell : row) {
            bytes += cell == '#' ? '\0' : cell == '~' ? '\1' : '\3';
        }
    }
    Terrain& terrain = addTerrain({rows.front().size(), rows.size()}, 0.5F, bytes);
    buildCells(terrain);
    PathRequestManager::attachTo(terrain);
    return terrain;
}

} // namespace kelvarra
