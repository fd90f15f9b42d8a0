/*
 * Reads a battle's JSON and the tables file that it names, and fills the catalogues from those
 * tables. The catalogues are process-wide singletons, so loading them affects whatever else in the
 * process uses them.
 */
#include "trace/BattleFile.h"

#include "ai/AIManager.h"
#include "battle/tables/CardManager.h"
#include "battle/tables/UnitManager.h"
#include "map/victory/VictoryManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelvarra {
namespace {

TableItem readJsonFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw TableError(path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return TableItem::parse(text.view(), path.string());
}

} // namespace

BattleFile BattleFile::read(const std::string& path) {
    const TableItem battle = readJsonFile(path);
    // The name is taken relative to the battle file, not the working directory: "tables.json" in
    // battles/duel.json means battles/tables.json.
    return {battle, readJsonFile(std::filesystem::path(path).replace_filename(battle.at("tables").text()))};
}

void loadCatalogues(const TableItem& tables) {
    const auto table = [&](const char* name) { return tables.at(name).named(name); };
    CardManager::Instance().load(table("basic_cards"));
    UnitManager::Instance().load(table("basic_cards_unit"));
    VictoryManager::Instance().load(table("basic_maps_victory"));
    AIManager::Instance().load(table("basic_ai_card"), table("basic_ai"));
}

} // namespace kelvarra
