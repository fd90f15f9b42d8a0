/*
 * Parses the packed JSON tables and checks them against each other and against the unit ids and
 * health penalty that the code relies on. Rows are arrays, read by fixed column numbers, so a
 * moved column breaks these checks.
 */
#include "balance/DefaultBattle.h"
#include "battle/KnownIds.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>

namespace kelvarra::test {
namespace {

using nlohmann::json;

// Gives a fresh parse by value. The loops below may iterate over it directly, since a range-for
// keeps the temporary alive until it ends.
json packedTable(const std::string& name) {
    static const DefaultContent content(KELVARRA_BINARY_DIR "/kelvarra!assets");
    return json::parse(content.bytesOf("Res/Json/" + name + ".json"));
}

/// The columns that these checks read.
constexpr std::size_t kId = 0, kName = 1, kKind = 2, kUnitHp = 6;
constexpr int kSoldier = 1, kBuilding = 2, kMagic = 3, kHero = 4;
/// What the team map and the tutorial take from a hero's health.
constexpr int kLargestHeroPenalty = 8000;

TEST(DefaultTables, HoldTheRosterWithEnglishNamesAndARuleForTheComputerForEveryCard) {
    std::map<int, int> kinds;
    std::set<int> cards;
    const std::regex english("[A-Z][A-Za-z' -]+");
    for (const json& card : packedTable("basic_cards")) {
        ++kinds[card.at(kKind).get<int>()];
        cards.insert(card.at(kId).get<int>());
        EXPECT_TRUE(std::regex_match(card.at(kName).get<std::string>(), english)) << card.at(kName);
    }
    // A kind with no card counts as 0 here, as operator[] adds it, and so fails the check.
    EXPECT_EQ(kinds[kHero], 3);
    EXPECT_GE(kinds[kSoldier], 20);
    EXPECT_GE(kinds[kBuilding], 4);
    EXPECT_GE(kinds[kMagic], 10);
    std::set<int> ruled;
    for (const json& rule : packedTable("basic_ai")) {
        ruled.insert(rule.at(kId).get<int>());
    }
    // Equal sets work both ways: a card without a rule fails, and so does a rule for an id that is
    // no card.
    EXPECT_EQ(ruled, cards);
}

TEST(DefaultTables, HoldEveryUnitThatARuleNamesAndHeroesThatOutliveTheMapsPenalties) {
    std::map<int, int> hpOf;
    for (const json& unit : packedTable("basic_cards_unit")) {
        hpOf[unit.at(kId).get<int>()] = unit.at(kUnitHp).get<int>();
    }
    for (const int id : {kCrystalUnitId, kTowerUnitId, kArsenalTowerUnitId, kChestUnitId, kCardChestUnitId,
                         kSoldierChestUnitId, kEnergyBoxUnitId}) {
        EXPECT_TRUE(hpOf.contains(id)) << id;
    }
    for (const int hero : {kHumanHeroId, kOrcHeroId, kDemonHeroId}) {
        // Must come before the lookup below, which would add a missing hero with 0 health.
        ASSERT_TRUE(hpOf.contains(hero)) << hero;
        EXPECT_GT(hpOf[hero], kLargestHeroPenalty + 5000) << hero;
    }
}

} // namespace
} // namespace kelvarra::test
