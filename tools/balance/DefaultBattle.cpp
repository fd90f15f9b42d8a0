/*
 * Turns the packed default content into self-contained battle files, plays them headless and
 * condenses the outcomes into figures. DefaultContent decodes the tables once in its constructor,
 * and battle() then merges a mode's settings, generated players, the map's layout and its walking
 * grid into one JSON document. runBattle() feeds such a file to a HeadlessBattle frame by frame,
 * then reads the outcome from the static GameData values and the connection's result. measure()
 * chains the two for a run of seeds, and the BalanceFigures methods work on the outcomes it
 * collected.
 */
#include "balance/DefaultBattle.h"

#include "battle/GameData.h"
#include "engine/assets/Package.h"
#include "engine/core/Strings.h"
#include "map/MapFactory.h"
#include "map/MapInfo.h"
#include "map/MapObject.h"
#include "trace/Field.h"
#include "trace/HeadlessBattle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kelvarra {
namespace {

using nlohmann::json;

// Each name is both the file under Res/Json and the key of that table in the combined tables
// object.
constexpr const char* kTables[] = {"basic_cards", "basic_cards_unit", "basic_maps_victory", "basic_ai_card",
                                   "basic_ai"};
// Races are numbered from 1 to this count. A mode that uses decks needs a deck for each, as
// battle() looks them up at race - 1.
constexpr int kRaces = 3;

// Packs three bytes into 24 bits and cuts them into four digits of 6 bits. "cpu1" becomes
// "Y3B1MQ==": the first three bytes fill a group, and the lone "1" gives two digits and two signs
// of padding. Empty input gives empty text.
std::string base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = 0;
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t k = 0; k < 3; ++k) {
            // The cast to an unsigned byte keeps values from 128 up from being sign-extended over
            // the bits already in the group. Places past the end count as zero bits.
            group = group << 8U | (k < count ? static_cast<std::uint8_t>(bytes[i + k]) : 0U);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // `count` input bytes need count + 1 digits; the rest of the four places is padding.
            text += k <= count ? kDigits[group >> (18 - 6 * k) & 63U] : '=';
        }
    }
    return text;
}

// An object without a position stands at the origin.
json positionOf(const json& object) {
    return object.value("position", json::array({0, 0, 0}));
}

// The result refers into `object`, or to a static empty array when there are no children, so
// `object` has to outlive its use.
const json& childrenOf(const json& object) {
    static const json kNone = json::array();
    const auto children = object.find("children");
    return children != object.end() ? *children : kNone;
}

// The first match in child order wins. The pointer leads into `object`; callers test it for null,
// so a missing list is simply passed over.
const json* childNamed(const json& object, std::string_view name) {
    for (const json& child : childrenOf(object)) {
        if (child.value("name", "") == name) {
            return &child;
        }
    }
    return nullptr;
}

/// A point of a layout list, with the fields of its marker.
json pointOf(const json& child) {
    // The marker's fields are merged in beside the position, at the same level, and a field of the
    // same name would replace the earlier one.
    json point{{"position", positionOf(child)}};
    const json components = child.value("components", json::object());
    for (const char* marker : {"TreasureOptions", "CrystalBehaviourScript", "MapRespawnPoint"}) {
        if (components.contains(marker)) {
            point.update(components.at(marker));
        }
    }
    return point;
}

/// The lists of a packed layout object, in the form of a battle file.
json layoutOf(const json& positions) {
    // A list that the object lacks gets no key at all, while one that is there without children
    // becomes an empty array.
    json layout = json::object();
    for (const char* name : {"BaseList", "TowerList", "RespawnList", "TreasureList"}) {
        if (const json* list = childNamed(positions, name)) {
            json& points = layout[name] = json::array();
            for (const json& child : childrenOf(*list)) {
                points.push_back(pointOf(child));
            }
        }
    }
    // Paths nest three deep: troop, lane, point. The order of the children becomes the index at
    // each level, and a point is reduced to its bare position.
    if (const json* paths = childNamed(positions, "PathList")) {
        json& troops = layout["PathList"] = json::array();
        for (const json& troop : childrenOf(*paths)) {
            json& lanes = troops.emplace_back(json::array());
            for (const json& lane : childrenOf(troop)) {
                json& points = lanes.emplace_back(json::array());
                for (const json& point : childrenOf(lane)) {
                    points.push_back(positionOf(point));
                }
            }
        }
    }
    return layout;
}

/// The race of each player. Over nine seeds the first two players meet in every pairing; the others take theirs from
/// a hash of the seed.
int raceOf(std::uint32_t seed, int playerIndex) {
    // The first player's race changes with every seed, the second's with every third one. Seed 5
    // gives 5 % 3 + 1 = 3 and 5 / 3 % 3 + 1 = 2.
    if (playerIndex < 2) {
        return static_cast<int>((playerIndex == 0 ? seed : seed / kRaces) % kRaces) + 1;
    }
    // The product wraps at 32 bits on purpose, and each player takes a different shift of it. Seed
    // 1 and index 2 give 2654435761 >> 8 = 10368889, so race 2. The index must stay below 8,
    // because shifting a 32-bit number by 32 is undefined.
    const std::uint32_t mixed = (seed * 2654435761U) >> (4U * static_cast<std::uint32_t>(playerIndex));
    return static_cast<int>(mixed % kRaces) + 1;
}

} // namespace

// bytesOf() already works in the body because the folder is set in the initializer list. The two
// tables start as empty objects and are replaced once their packages are parsed.
DefaultContent::DefaultContent(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_tables(json::object(), "tables"), m_modes(json::object(), "modes") {
    json tables = json::object();
    for (const char* name : kTables) {
        tables[name] = json::parse(bytesOf(std::string("Res/Json/") + name + ".json"));
    }
    m_tables = TableItem(std::move(tables), "the packed tables");
    m_modes = TableItem(json::parse(bytesOf("Res/Json/modes.json")), "Res/Json/modes.json");
}

// The asset path is lowered before the lookup, just as in bytesOf(), so both find the same file
// whatever case the caller uses. The folder itself keeps its case.
bool DefaultContent::has(const std::string& path) const {
    return std::filesystem::is_regular_file(m_folder / engine::lowerCase(path));
}

// Reads the whole package and returns the decoded content. A file that can't be opened and one
// that decode() rejects both end in a TableError that names the path as the caller wrote it.
std::string DefaultContent::bytesOf(const std::string& path) const {
    const std::ifstream file(m_folder / engine::lowerCase(path), std::ios::binary);
    if (!file) {
        throw TableError(path + ": no package in " + m_folder.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    try {
        return engine::PackageContent::decode(bytes.view()).bytes;
    } catch (const std::invalid_argument& error) {
        throw TableError(path + ": " + error.what());
    }
}

// The result depends only on the content and the three arguments, so the same call describes the
// same battle again.
BattleFile DefaultContent::battle(const std::string& name, std::uint32_t seed, int frames) const {
    const TableItem mode = m_modes.at("modes").at(name);
    const json modeJson = json::parse(mode.text());
    const json config = json::parse(m_modes.at("config").text());
    const json decks = json::parse(m_modes.at("decks").text());
    // Later updates win: the common player fields first, then the mode's own, and last the fields
    // set for each player below. The update is shallow, so a nested object is replaced as a whole.
    json shared = json::parse(m_modes.at("player").text());
    shared.update(modeJson.value("player", json::object()));

    const int roomType = modeJson.at("gameType").get<int>();
    const auto gameType = static_cast<Packet::RoomType>(roomType);
    loadCatalogues(m_tables);
    // The map object serves only to name its two assets, the walking grid and the positions.
    const auto map = makeMap(gameType, readMapInfo(mode.at("mapInfo")));

    json players = json::array();
    const json& teams = modeJson.at("teams");
    // `teams` holds the number of players on each side. Ids run on across the sides: [2, 2] puts
    // players 1 and 2 on side 1, and 3 and 4 on side 2.
    for (std::size_t team = 0; team < teams.size(); ++team) {
        for (int member = 0; member < teams[team].get<int>(); ++member) {
            const int id = static_cast<int>(players.size()) + 1;
            const int race = raceOf(seed, id - 1);
            json player = shared;
            player.update({{"playerId", id},
                           {"nickName", base64("cpu" + std::to_string(id))},
                           {"race", race},
                           {"team", team + 1},
                           {"base", team + 1},
                           {"aiOpen", 1},
                           {"aiType", 0}});
            // Replaces any cards from the shared fields, so a mode without decks starts its
            // players with none.
            json& cards = player["cards"] = json::array();
            if (modeJson.value("decks", false)) {
                for (const json& card : decks.at(race - 1)) {
                    cards.push_back({{"cardId", card}, {"level", 1}});
                }
            }
            players.push_back(std::move(player));
        }
    }
    // One byte for each number, encoded below because bytes from 128 up need not form valid UTF-8
    // in a JSON string. The numbers 1 and 2 become "AQI=".
    std::string arsenals;
    for (const json& tower : modeJson.value("arsenals", json::array())) {
        arsenals.push_back(static_cast<char>(tower.get<int>()));
    }

    const json astar = json::parse(bytesOf("Res/" + map->m_strAStarPath + ".object"));
    const json terrain = astar.at("components").at("Terrain");
    const std::string cells = bytesOf(terrain.at("data").get<std::string>());
    const double radius = terrain.at("nodeRadius").get<double>();
    // A cell is two radii wide. Adding 0.5 rounds to the nearest count, as a quotient just under a
    // whole number would otherwise lose a column and skew every row. A size of 20 with radius 0.25
    // gives 40.
    const auto width = static_cast<std::size_t>(terrain.at("gridWorldSize")[0].get<double>() / (2 * radius) + 0.5);
    json rows = json::array();
    // The test of `width` matters: with zero the start would never advance and the loop would not
    // end.
    for (std::size_t start = 0; width > 0 && start < cells.size(); start += width) {
        std::string row = cells.substr(start, width);
        // The asset stores cells as raw numbers; the battle file wants readable digits, so byte 1
        // becomes the character '1'.
        for (char& cell : row) {
            cell = static_cast<char>('0' + cell);
        }
        rows.push_back(row);
    }

    // Room type 2 is written as the double room and any other as the single one. The command list
    // stays empty, since the players are all run by the computer.
    json battle{
        {"config", config},
        {"mapInfo", modeJson.at("mapInfo")},
        {"layout", layoutOf(json::parse(bytesOf("Res/" + map->m_strPositionPath + ".object")))},
        {"grid", {{"gridWorldSize", terrain.at("gridWorldSize")}, {"nodeRadius", radius}, {"rows", rows}}},
        {"init",
         {{"players", players},
          {"gameType", roomType == 2 ? "ROOM_DOUBLE" : "ROOM_SINGLE"},
          {"randomseed", std::to_string(seed)},
          {"map", modeJson.at("mapInfo").at("MapId")},
          {"buildings", base64(arsenals)}}},
        {"commands", json::array()},
        {"frames", frames},
    };
    return {TableItem(std::move(battle), name + " battle " + std::to_string(seed)), m_tables};
}

BattleOutcome runBattle(const BattleFile& file) {
    HeadlessBattle battle(file);
    while (!battle.isOver()) {
        // Each turn takes one packet and dereferences it unchecked, so the connection has to hold
        // one for as long as the battle isn't over.
        battle.runFrame(*battle.connection().PopFirstPacket());
    }
    // These are static values rather than members of `battle`, so they are read before another
    // battle can run.
    BattleOutcome outcome{.frames = GameData::g_uGameLogicFrame,
                          .seconds = GameData::GetGameLogicTime(),
                          .ended = GameData::g_bBattleEnd};
    for (const TableItem& player : file.battle.at("init").at("players").elements()) {
        // Each race is a single digit, which lets readers index the text by player.
        outcome.races += std::to_string(player.at("race").integer());
    }
    // Without a result the winner stays 0. Otherwise it is the side of the player whose row is
    // marked as won.
    if (const auto& result = battle.connection().result()) {
        const TableItem players = file.battle.at("init").at("players");
        bool oneSide = true;
        for (const TableItem& player : players.elements()) {
            oneSide = oneSide && player.at("team").integer() == 1;
            for (const PlayerScorePacket& row : result->rows) {
                if (row.win() == 1 && player.at("playerId").integer() == row.playerid()) {
                    outcome.winner = player.at("team").integer();
                }
            }
        }
        // Where all players are on side 1, the map plays side 2 with its waves or an opponent of its own, and wins
        // when they lose.
        if (oneSide && outcome.winner == 0) {
            outcome.winner = 2;
        }
    }
    return outcome;
}

int BalanceFigures::ended() const {
    return static_cast<int>(std::ranges::count(battles, true, &BattleOutcome::ended));
}

namespace {

// Unfinished battles are left out, as their length only shows the frame limit. The ascending order
// lets the callers take the shortest from the front and the longest from the back.
std::vector<double> endedSeconds(const std::vector<BattleOutcome>& battles) {
    std::vector<double> seconds;
    for (const BattleOutcome& battle : battles) {
        if (battle.ended) {
            seconds.push_back(battle.seconds);
        }
    }
    std::ranges::sort(seconds);
    return seconds;
}

} // namespace

// Gives 0 when no battle ended, as the shortest and longest do.
double BalanceFigures::medianSeconds() const {
    const std::vector<double> seconds = endedSeconds(battles);
    if (seconds.empty()) {
        return 0;
    }
    // For an even count this is the upper of the two middle places. Lengths 60, 80, 100 and 200
    // give place 2 and (80 + 100) / 2 = 90.
    const std::size_t middle = seconds.size() / 2;
    return seconds.size() % 2 == 1 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
}

double BalanceFigures::shortestSeconds() const {
    const std::vector<double> seconds = endedSeconds(battles);
    return seconds.empty() ? 0 : seconds.front();
}

double BalanceFigures::longestSeconds() const {
    const std::vector<double> seconds = endedSeconds(battles);
    return seconds.empty() ? 0 : seconds.back();
}

// Troop 0 counts the battles without a winner, including those that never ended.
int BalanceFigures::winsOf(int troop) const {
    return static_cast<int>(std::ranges::count(battles, troop, &BattleOutcome::winner));
}

// Outcomes are stored in seed order, so the one at index i belongs to seed i + 1. A count below 1
// gives empty figures.
BalanceFigures measure(const DefaultContent& content, const std::string& mode, int seeds, int frames) {
    BalanceFigures figures;
    for (int seed = 1; seed <= seeds; ++seed) {
        figures.battles.push_back(runBattle(content.battle(mode, static_cast<std::uint32_t>(seed), frames)));
    }
    return figures;
}

} // namespace kelvarra
