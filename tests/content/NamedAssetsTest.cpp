#include "balance/DefaultBattle.h"
#include "battle/KnownIds.h"
#include "map/MapFactory.h"
#include "map/MapInfo.h"
#include "map/MapObject.h"
#include "trace/Field.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace kelvarra::test {
namespace {

using nlohmann::json;

const std::filesystem::path kPacked = KELVARRA_BINARY_DIR "/kelvarra!assets";

std::string lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

/// The packed assets by their path without the extension, in lower case.
const std::set<std::string>& packedPaths() {
    static const std::set<std::string> paths = [] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kPacked)) {
            if (entry.is_regular_file()) {
                std::filesystem::path path = entry.path().lexically_relative(kPacked);
                found.insert(path.generic_string());
                found.insert(path.replace_extension().generic_string());
            }
        }
        return found;
    }();
    return paths;
}

/// The missing ones of `paths`, which are named as the code names them, with or without "Res/" and an extension.
std::vector<std::string> missing(const std::set<std::string>& paths) {
    std::vector<std::string> absent;
    for (const std::string& path : paths) {
        const std::string packed = lower(path.starts_with("Res/") ? path : "Res/" + path);
        if (!packedPaths().contains(packed)) {
            absent.push_back(path);
        }
    }
    return absent;
}

/// The code of src/, without its comments, which give examples rather than paths.
const std::string& sourceCode() {
    static const std::string code = [] {
        std::string source;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(KELVARRA_SOURCE_DIR "/src")) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") {
                continue;
            }
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                if (!line.substr(line.find_first_not_of(' ') == std::string::npos ? 0 : line.find_first_not_of(' '))
                         .starts_with("//")) {
                    source += line + '\n';
                }
            }
        }
        return source;
    }();
    return code;
}

/// Every whole asset path that a string literal of src/ holds: a literal that a `+` extends is a folder or a stem.
std::set<std::string> pathsNamedBySources() {
    static const std::regex kLiteral(
        R"re("((?:Res|Prefabs|Level|music|Animation|Images|Materials|Json|Art|UI)/[^"<%{]*[^"/<%{])"(\s*\+)?)re");
    const std::string& source = sourceCode();
    std::set<std::string> paths;
    for (std::sregex_iterator match(source.begin(), source.end(), kLiteral), end; match != end; ++match) {
        if (!(*match)[2].matched) {
            paths.insert((*match)[1].str());
        }
    }
    return paths;
}

/// The templates that the sources instantiate by a whole path, directly or through the tutorial's markers.
std::set<std::string> templatesInstantiatedBySources() {
    static const std::regex kCall(R"re((?:InstantiateObject|instantiateMark)\("([^"]+)"\s*[,)])re");
    const std::string& source = sourceCode();
    std::set<std::string> templates;
    for (std::sregex_iterator match(source.begin(), source.end(), kCall), end; match != end; ++match) {
        templates.insert((*match)[1].str() + ".object");
    }
    return templates;
}

json packedJson(const std::string& path) {
    return json::parse(DefaultContent(kPacked).bytesOf(path));
}

/// The bullet skins anywhere below `value`.
void addBullets(const json& value, std::set<std::string>& paths) {
    if (value.is_object() && value.contains("skin") && value.at("skin").is_string()) {
        paths.insert("Prefabs/Bullets/" + value.at("skin").get<std::string>());
    }
    if (value.is_structured()) {
        for (const json& item : value) {
            addBullets(item, paths);
        }
    }
}

/// What the views load for each unit of the default tables, by the folders of its kind.
std::set<std::string> pathsOfUnits() {
    constexpr int kSoldier = 1, kBuilding = 2, kMagic = 3, kHero = 4, kTreasure = 5, kArsenalTower = 7;
    constexpr std::size_t kId = 0, kSkin = 2, kKind = 3, kSkills = 25;
    std::set<std::string> paths;
    for (const json& unit : packedJson("Res/Json/basic_cards_unit.json")) {
        const auto skin = unit.at(kSkin).get<std::string>();
        const auto figure = [&](const std::string& folder) {
            paths.insert("Animation/" + folder + "/" + skin + "/" + skin + ".skeleton");
        };
        switch (unit.at(kKind).get<int>()) {
        case kSoldier:
        case kHero:
            figure("Soldier");
            break;
        case kBuilding:
            // The crystal has a figure of its own for each side.
            if (unit.at(kId).get<int>() != kCrystalUnitId) {
                paths.insert("Prefabs/Building/" + skin);
                figure("Building");
            }
            break;
        case kMagic:
            paths.insert("Prefabs/Magic/" + skin);
            break;
        case kTreasure:
            figure("Treasure");
            break;
        case kArsenalTower:
            figure("Tower");
            break;
        default:
            ADD_FAILURE() << "a unit of an unknown kind: " << unit.at(kId);
        }
        addBullets(unit.at(kSkills), paths);
    }
    return paths;
}

/// The map, grid and layout of each mode of the modes table, as its map object names them.
std::set<std::string> pathsOfModes() {
    loadCatalogues(TableItem(json{{"basic_cards", packedJson("Res/Json/basic_cards.json")},
                                  {"basic_cards_unit", packedJson("Res/Json/basic_cards_unit.json")},
                                  {"basic_maps_victory", packedJson("Res/Json/basic_maps_victory.json")},
                                  {"basic_ai_card", packedJson("Res/Json/basic_ai_card.json")},
                                  {"basic_ai", packedJson("Res/Json/basic_ai.json")}},
                             "tables"));
    std::set<std::string> paths;
    const json modes = packedJson("Res/Json/modes.json").at("modes");
    for (const auto& [name, mode] : modes.items()) {
        const auto map = makeMap(static_cast<Packet::RoomType>(mode.at("gameType").get<int>()),
                                 readMapInfo(TableItem(mode.at("mapInfo"), name)));
        paths.insert({map->m_strMapPath, map->m_strAStarPath, map->m_strPositionPath, map->m_strDataPath});
    }
    return paths;
}

/// The icons of the buff skins below `value` that show a picture.
void addBuffIcons(const json& value, std::set<std::string>& paths) {
    if (value.is_object() && value.value("png", false) && value.contains("buff")) {
        for (const json& name : value.at("buff")) {
            paths.insert("images/buff_image/" + name.get<std::string>());
        }
    }
    if (value.is_structured()) {
        for (const json& item : value) {
            addBuffIcons(item, paths);
        }
    }
}

/// The pictures that the hand and the buff views show for the default tables: each card's art and energy gem, a
/// level coin for every level from 0 (a card that a map grants, as the tutorial does) to the highest of the table,
/// and the icon of each buff skin that shows one.
std::set<std::string> picturesOfTables() {
    constexpr std::size_t kCardId = 0, kEnergy = 3, kLevels = 12;
    std::set<std::string> paths;
    int topLevel = 0;
    for (const json& card : packedJson("Res/Json/basic_cards.json")) {
        paths.insert("image/card/" + std::to_string(card.at(kCardId).get<int>()));
        paths.insert("texture/card/card_energy_" + std::to_string(card.at(kEnergy).get<int>()));
        for (const json& level : card.at(kLevels)) {
            topLevel = std::max(topLevel, level.at(0).get<int>());
        }
    }
    for (int level = 0; level <= topLevel; ++level) {
        paths.insert("texture/card/card_level_di_" + std::to_string(level));
    }
    addBuffIcons(packedJson("Res/Json/basic_cards_unit.json"), paths);
    return paths;
}

/// The pictures that the packed scenes and templates name as plain text, which the packer does not follow.
std::set<std::string> picturesOfScenesAndTemplates() {
    std::set<std::string> paths;
    const std::function<void(const json&)> visit = [&](const json& value) {
        if (value.is_object() && value.contains("picture") && value.at("picture").is_string() &&
            !value.at("picture").get<std::string>().empty()) {
            const auto picture = value.at("picture").get<std::string>();
            // A backslash keeps a path as plain text.
            paths.insert(picture.starts_with('\\') ? picture.substr(1) : picture);
        }
        if (value.is_structured()) {
            for (const json& item : value) {
                visit(item);
            }
        }
    };
    for (const std::string& path : packedPaths()) {
        if (path.ends_with(".object") || path.ends_with(".scene")) {
            const std::string text = DefaultContent(kPacked).bytesOf(path);
            visit(json::parse(text, nullptr, false, true));
        }
    }
    return paths;
}

TEST(NamedAssets, EveryPathThatTheSourcesSpellOutIsPacked) {
    const std::set<std::string> paths = pathsNamedBySources();
    ASSERT_GT(paths.size(), 20U);
    EXPECT_EQ(missing(paths), std::vector<std::string>{});
}

TEST(NamedAssets, EveryTemplateThatTheSourcesInstantiateIsPackedAsAnObject) {
    // A picture of the same name does not count: it would pass the test above, and instantiate nothing.
    const std::set<std::string> templates = templatesInstantiatedBySources();
    EXPECT_TRUE(templates.contains("Prefabs/view/Finger.object"));
    EXPECT_EQ(missing(templates), std::vector<std::string>{});
}

TEST(NamedAssets, EveryUnitOfTheDefaultTablesHasItsFigureEffectsAndBullets) {
    EXPECT_EQ(missing(pathsOfUnits()), std::vector<std::string>{});
}

TEST(NamedAssets, EveryPictureThatTheTablesScenesAndTemplatesNameIsPacked) {
    const std::set<std::string> tables = picturesOfTables();
    EXPECT_TRUE(tables.contains("images/buff_image/rage"));
    EXPECT_TRUE(tables.contains("texture/card/card_level_di_0"));
    EXPECT_EQ(missing(tables), std::vector<std::string>{});
    const std::set<std::string> named = picturesOfScenesAndTemplates();
    ASSERT_GT(named.size(), 5U);
    EXPECT_EQ(missing(named), std::vector<std::string>{});
}

TEST(NamedAssets, EveryModeHasItsMapGridAndLayout) {
    const std::set<std::string> paths = pathsOfModes();
    ASSERT_GT(paths.size(), 8U);
    EXPECT_EQ(missing(paths), std::vector<std::string>{});
}

TEST(NamedAssets, APathThatIsNotPackedIsFound) {
    EXPECT_EQ(missing({"Level/Map1/Positions", "Prefabs/Battle/AStarMap77"}),
              std::vector<std::string>{"Prefabs/Battle/AStarMap77"});
}

} // namespace
} // namespace kelvarra::test
