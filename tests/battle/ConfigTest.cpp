/*
 * Checks how battle settings and the server clock read their JSON, which goes in through setData
 * on the shared ConfigDataUtils and reaches GameData through InitGameConfig.
 */
#include "battle/Arena.h"
#include "battle/ConfigDataUtils.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace kelvarra {
namespace {

using Config = Arena;

void configure(const std::string& members) {
    // A fix_time has to come with the data, since setData throws without one.
    ConfigDataUtils::Instance().setData(nlohmann::json::parse(R"({"fix_time": 0, )" + members + "}"));
    GameData::InitGameConfig();
}

TEST_F(Config, RoomAndMapChooseOneOfThreeValues) {
    // A single room takes entry 0 or 2 by its map and a double room takes entry 1, where the text
    // "5" counts as a number.
    const std::tuple<Packet::RoomType, int, int> cases[] = {
        {Packet::ROOM_SINGLE, 0, 3}, {Packet::ROOM_SINGLE, 2, 4}, {Packet::ROOM_DOUBLE, 0, 5}};
    for (const auto& [room, mapId, seconds] : cases) {
        GameData::g_GameType = room;
        m_map->m_nId = mapId;
        configure(R"("game_energy_recovery": [3, "5", 4])");
        EXPECT_EQ(GameData::g_nEnergyRecovery, seconds);
    }
}

TEST_F(Config, TheLastSwitchRepeatsAndMissingEntriesKeepTheirValue) {
    GameData::g_nAIPickTreasureLevel = 9;
    configure(R"("game_battle_config": [[false, "True"], [], 45, [[60, 350]], [302], []])");

    EXPECT_FALSE(GameData::g_listAIPlaceCardInArsenalTower.front());
    EXPECT_TRUE(GameData::g_listAIPlaceCardInArsenalTower.back());
    EXPECT_FALSE(GameData::g_listAIAttackArsenalTower.back());
    EXPECT_EQ(GameData::g_listAIHeroHurt2.at(0).Hurt, 350);
    EXPECT_EQ(GameData::g_nAIPickTreasureLevel, 9);
    // Three groups are too few, while an empty group in a full list is accepted.
    EXPECT_THROW(configure(R"("game_battle_config": [[], [], 45])"), TableError);
}

TEST(ServerClock, ItsDayChangesAtMidnightOfItsOwnZone) {
    constexpr std::int64_t kDay = 86400;
    setenv("TZ", "UTC", 1);
    tzset();
    ConfigDataUtils& config = ConfigDataUtils::Instance();

    // 15:00 and 17:00 UTC lie on either side of midnight in a zone eight hours ahead: 23:00 on day
    // 100 and 01:00 on day 101.
    config.setData({{"fix_time", 100 * kDay + 15 * 3600}});
    EXPECT_EQ(config.GetNowDay0Stamp(), 100 * kDay);
    config.setData({{"fix_time", 100 * kDay + 17 * 3600}});
    EXPECT_EQ(config.GetNowDay0Stamp(), 101 * kDay);
    EXPECT_THROW(config.setData({{"other", 1}}), TableError);
    // The new data are in place even though the call threw.
    EXPECT_TRUE(config.GetVal("other"));
}

} // namespace

} // namespace kelvarra
