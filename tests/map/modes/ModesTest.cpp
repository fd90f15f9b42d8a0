/*
 * Checks the rules that battles, maps and the victory table must meet, using data changed in
 * memory. The battle tests start from a JSON file in the battles folder, which editedBattle alters
 * and pairs with the table file it names, and HeadlessBattle then either refuses the result or
 * plays it frame by frame. The victory and layout tests need no battle file: they load table text
 * or create scene objects themselves.
 */
#include "ai/PlayerAI.h"
#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "engine/world/Object.h"
#include "map/layout/Layout.h"
#include "map/victory/VictoryManager.h"
#include "trace/HeadlessBattle.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace kelvarra::test {
namespace {

using testing::HasSubstr;

const std::string kBattles = KELVARRA_SOURCE_DIR "/tests/battles/";

// With its default arguments parse throws on empty or malformed input, so a missing or broken file
// ends the test that asked for it instead of yielding an empty battle.
nlohmann::json readJson(const std::string& name) {
    std::ifstream file(kBattles + name);
    return nlohmann::json::parse(file);
}

/// A check battle, changed by `edit` before it is set up.
BattleFile editedBattle(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json battle = readJson(name + ".json");
    edit(battle);
    // Copied out before the battle is moved into its TableItem on the next line. The value already
    // carries its file extension, while battle names are given without one.
    const std::string tables = battle.at("tables").get<std::string>();
    return {TableItem(std::move(battle), name), TableItem(readJson(tables), tables)};
}

// One way to spoil a battle that is otherwise fine: the file to start from, the change to make,
// and a part of the message that must result.
struct Unsuitable {
    const char* battle;
    std::function<void(nlohmann::json&)> edit;
    const char* error;
};

class BattleThatDoesNotSuitItsMap : public testing::TestWithParam<Unsuitable> {};

TEST_P(BattleThatDoesNotSuitItsMap, FailsAtTheStartSayingWhy) {
    const Unsuitable& given = GetParam();
    // Built outside the checked lambda, so an error while reading or editing the files cannot pass
    // for the expected MapError.
    const BattleFile file = editedBattle(given.battle, given.edit);
    EXPECT_THAT([&] { HeadlessBattle battle(file); }, testing::ThrowsMessage<MapError>(HasSubstr(given.error)));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BattleThatDoesNotSuitItsMap,
    testing::Values(Unsuitable{"a-team",
                               [](nlohmann::json& battle) {
                                   auto& players = battle["init"]["players"];
                                   players.erase(
                                       std::remove_if(players.begin(), players.end(),
                                                      [](const nlohmann::json& player) { return player["team"] == 2; }),
                                       players.end());
                               },
                               "a team battle needs a player in team 2"},
                    Unsuitable{"b-face", [](nlohmann::json& battle) { battle["layout"].erase("RespawnList"); },
                               "side 1 has waves but the layout has no spawn point for it"},
                    Unsuitable{"a-defence",
                               [](nlohmann::json& battle) {
                                   // Keeps just the first base, one short of the two required. The
                                   // file must list at least one, or begin() + 1 would be out of
                                   // range.
                                   auto& bases = battle["layout"]["BaseList"];
                                   bases.erase(bases.begin() + 1, bases.end());
                               },
                               "a tower-defence layout needs at least two bases"}));

TEST(VictoryTable, AMaskSelectsTheRowsWhoseBitsItHasAndTheClockFiresEachDueRow) {
    VictoryManager& table = VictoryManager::Instance();
    table.load(TableItem::parse(
        R"([[0, 1, 0, "never"], [1, 2, 9, ""], [2, 2, 0, "at once"], [3, 1, 9, ""], [4, 1, 60, "lose"], [5, 2, 9, ""],)"
        R"( [6, 7, 10, "unknown type"], [7, 2, 9, ""]])",
        "victory"));
    // A row is selected when all the bits of its id are in the mask. With 6 (binary 110), ids 2, 4
    // and 6 fit and 0 fits trivially, while 1, 3, 5 and 7 need bit 0, which is missing.
    const MapVictoryCondition selected(6);
    std::vector<int> ids;
    std::ranges::transform(selected.list, std::back_inserter(ids), &MapVictoryCondition::Condition::id);
    EXPECT_THAT(ids, testing::ElementsAre(0, 2, 4, 6));

    const auto outcomes = [&](int seconds) {
        std::vector<std::optional<int>> fired;
        for (const MapVictoryCondition::Condition& row : selected.list) {
            fired.push_back(row.outcomeAt(seconds));
        }
        return fired;
    };
    EXPECT_THAT(outcomes(0), testing::ElementsAre(std::nullopt, 1, std::nullopt, std::nullopt));
    // Row 4 becomes due at 60 and yields 0. Row 0 has the same type but a time of 0, and stays
    // silent at both times, as does row 6 with its unknown type.
    EXPECT_THAT(outcomes(60), testing::ElementsAre(std::nullopt, 1, 0, std::nullopt));
    EXPECT_EQ(table.GetCondition(4)->desc, "lose");
    EXPECT_EQ(table.GetCondition(8), nullptr);
}

TEST(MapLayout, AGapAmongTheNumberedChildrenIsAnError) {
    engine::Engine engine;
    engine::Object& list = engine::Object::create("BaseList");
    for (const char* name : {"1", "3"}) {
        engine::Object::create(name, &list);
    }
    // Two children mean that the names "1" and "2" are expected, so the lookup fails at "2" and
    // never accepts "3" in its place.
    EXPECT_THAT([&] { layout::numberedPositions(layout::findList("BaseList")); },
                testing::ThrowsMessage<MapError>(HasSubstr("has 2 children but none named \"2\"")));
}

TEST(TeamMap, AComputerPlayerWithoutAHeroGetsNoTreasureOrders) {
    const BattleFile file = editedBattle("a-team", [](nlohmann::json& battle) {
        battle["init"]["players"][0]["race"] = 0;
        battle["frames"] = 1500;
    });
    HeadlessBattle battle(file);
    // The cast gives null for a player of another class, and the null hero confirms that this is
    // the player whose race was set to 0.
    const auto* const heroless = dynamic_cast<PlayerAI*>(GameData::g_troopManager.getTroop(1)->m_listPlayer.front());
    ASSERT_NE(heroless, nullptr);
    ASSERT_EQ(heroless->m_hero, nullptr);
    int frames = 0;
    for (; !battle.isOver(); ++frames) {
        battle.runFrame(*battle.connection().PopFirstPacket());
        const AIOprator* const order = heroless->FirstOprator();
        ASSERT_TRUE(order == nullptr || order->m_type != AIOprator::AIOpratorType::PickTreasure);
    }
    // Equals the frame limit set above, so the orders were checked over the whole battle and not
    // just until an early end.
    EXPECT_EQ(frames, 1500);
}

} // namespace
} // namespace kelvarra::test
