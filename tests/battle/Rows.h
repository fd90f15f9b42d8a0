#pragma once

#include <string>
#include <vector>

namespace kelvarra {

// Table rows with sensible defaults, so that a test names only what matters to it. Distances are in table units, 75
// to the world unit, and nested lists are JSON text.

struct StageRow {
    int catalog = 1;
    int side = 2;
    double delay = 0;
    std::string effects = "[]";
    std::string makes = "[]";
    int knockBack = 0;
    int bulletSpeed = 0;
    std::string bulletSkin = "null";
    int shape = 1;
    int reach = 0;
    int explode = 0;
    int overlay = 0;
    double duration = 0;
    double interval = 0;
    int hurtType = 0;
};

struct SkillRow {
    int id = 1;
    /// With 0 only a test starts it.
    int trigger = 0;
    std::vector<StageRow> stages{{}};
};

struct UnitRow {
    int id = 1;
    int type = 1;
    int hp = 1000;
    int armor = 1;
    /// With the enlargement by a tenth, 0.88 world units.
    int width = 60;
    std::string attributes = "[]";
    std::vector<SkillRow> skills;
};

struct CardRow {
    int id = 1;
    int type = 1;
    int race = 0;
    int energy = 3;
    std::string levels = "[]";
};

std::string tableOf(const std::vector<UnitRow>& units);
std::string tableOf(const std::vector<CardRow>& cards);

} // namespace kelvarra
