/*
 * Holds the state shared by a battle and fills its rules from the server's configuration.
 * InitGameConfig picks values by room type and map, so the configuration, the game type and, for a
 * single room, the map must be set before it runs. An entry that is missing or not an array leaves
 * the current values as they are.
 */
#include "battle/GameData.h"

#include "battle/ConfigDataUtils.h"
#include "battle/Required.h"
#include "net/NetPacket.pb.h"

#include <algorithm>

namespace kelvarra {
namespace {

constexpr GameData::ArenaSwitches kOnAtEveryLevel = [] {
    GameData::ArenaSwitches switches{};
    switches.fill(true);
    return switches;
}();

/// An entry holds three values: for a single room on map 0, for team rooms, and for a single room on any other map.
int valueForThisBattle(const TableItem& entry) {
    // For an entry [5, 7, 9], a single room on map 0 gets 5, a team room 7 and a single room on
    // another map 9. The map is consulted only for single rooms.
    if (GameData::g_GameType != Packet::ROOM_SINGLE) {
        return entry[1].integer();
    }
    return entry[GameData::map().m_nId == 0 ? 0 : 2].integer();
}

void copyValueForThisBattle(const std::optional<TableItem>& entry, int& value) {
    if (entry && entry->isArray()) {
        value = valueForThisBattle(*entry);
    }
}

/// The last switch of `list` also holds for all higher levels.
void copySwitches(const TableItem& list, GameData::ArenaSwitches& switches) {
    // A list [false, true] switches level index 0 off and all later ones on. An empty list
    // switches every level off, and items beyond the array's size are ignored.
    bool last = false;
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (i < list.size()) {
            last = list[i].boolean();
        }
        switches[i] = last;
    }
}

void copyComputerRules(const TableItem& rules) {
    // The rules are told apart by position alone, so the order here must match the server's list.
    // Only the seventh item may be absent; the pick-treasure level then keeps its value.
    copySwitches(rules[0], GameData::g_listAIPlaceCardInArsenalTower);
    copySwitches(rules[1], GameData::g_listAIAttackArsenalTower);
    GameData::g_nAIHeroHurtInFrame = rules[2].integer();
    GameData::g_listAIHeroHurt2 = rules[3].records<AIHeroHurt>();
    GameData::g_listAILongestLimit = rules[4].integers();
    GameData::g_listAIHeroHurt3 = rules[5].records<AIHeroHurt>();
    if (rules.size() > 6) {
        copyValueForThisBattle(rules[6], GameData::g_nAIPickTreasureLevel);
    }
}

} // namespace

// Defined ahead of the map, the troop manager and the bullet factory, so at process exit the store
// is destroyed after them.
BattleStore GameData::g_store;
std::unique_ptr<MapHooks> GameData::g_map;
TroopManager GameData::g_troopManager;
BulletFactory GameData::g_bulletFactory;
GameData::ArenaSwitches GameData::g_listAIPlaceCardInArsenalTower = kOnAtEveryLevel;
GameData::ArenaSwitches GameData::g_listAIAttackArsenalTower = kOnAtEveryLevel;
std::vector<AIHeroHurt> GameData::g_listAIHeroHurt2;
std::vector<AIHeroHurt> GameData::g_listAIHeroHurt3;
std::vector<int> GameData::g_listAILongestLimit;

MapHooks& GameData::map() {
    return required(g_map, "the battle's map");
}

BattleConnection& GameData::connection() {
    return required(g_connection, "the battle's connection");
}

BattleStage& GameData::stage() {
    // Stands in when no stage is set, so callers such as Clear need no null check. It is one
    // shared object that lives until the process ends.
    static BattleStage withoutWindow;
    return g_stage != nullptr ? *g_stage : withoutWindow;
}

void GameData::InitGameConfig() {
    const ConfigDataUtils& config = ConfigDataUtils::Instance();
    copyValueForThisBattle(config.GetVal("game_energy_recovery"), g_nEnergyRecovery);
    copyValueForThisBattle(config.GetVal("game_energy_inited"), g_nInitEnergy);
    if (const std::optional<TableItem> rules = config.GetVal("game_battle_config"); rules && rules->isArray()) {
        copyComputerRules(*rules);
    }
}

// Resets only the values named here; the store, the map and the configured rules are left alone.
void GameData::Clear() {
    g_v2MapSize = {};
    stage().clearFloatingPools();
    g_bPosisionEnabled = false;
    // The next map may be one that never sets the ring.
    g_fixPoisonRing = Fix64::Zero;
}

} // namespace kelvarra
