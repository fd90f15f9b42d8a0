/*
 * Holds the shared rules for a troop's side, that side's look and the fog teams. In a replay troop
 * ids decide the side, in a live game the troop's flags.
 */
#include "view/units/Side.h"

#include "battle/GameData.h"
#include "battle/units/BattleUnitObject.h"

namespace kelvarra {

bool isFriendly(const Troop& troop) {
    return GameData::g_bRplayMode ? troop.m_troopId == 1 : troop.m_bHasLocal;
}

bool isTreasureSide(const Troop& troop) {
    return GameData::g_bRplayMode ? troop.m_troopId == TroopManager::TreasureTroopId : troop.m_bTreasure;
}

Side sideOf(const BattleUnitObject& unit, bool treasureFirst) {
    const Troop& troop = unit.troop();
    // With treasureFirst false a treasure troop is judged like the others and comes out as
    // Friendly or Enemy.
    if (treasureFirst && isTreasureSide(troop)) {
        return Side::Treasure;
    }
    return isFriendly(troop) ? Side::Friendly : Side::Enemy;
}

const SideLook& lookOf(Side side) {
    static constexpr SideLook kFriendly{"blue", "Images/battle/bt_hp_bar1", "Materials/FriendMaterial"};
    static constexpr SideLook kEnemy{"red", "Images/battle/bt_hp_bar2", "Materials/EnemyMaterial"};
    // Differs from the enemy look in the minimap material alone.
    static constexpr SideLook kTreasure{"red", "Images/battle/bt_hp_bar2", "Materials/TreasureMaterial"};
    switch (side) {
    case Side::Friendly:
        return kFriendly;
    case Side::Enemy:
        return kEnemy;
    case Side::Treasure:
        break;
    }
    return kTreasure;
}

bool hasLiveLocalPlayer() {
    return !GameData::g_bRplayMode && GameData::g_connection != nullptr && GameData::g_connection->m_player != nullptr;
}

FogTeams fogTeamsOf(const BattleUnitObject& unit, FogRule rule) {
    const int ownTeam = unit.troop().m_troopId - 1;
    // Live, a unit of troop 3 facing a local player of troop 1 gives {2, 0}. Without a live local
    // player a tower of troop 3 still gives {2, 0}, a soldier {0, 0}.
    if (!hasLiveLocalPlayer()) {
        return {rule == FogRule::TreasureAndTower ? ownTeam : 0, 0};
    }
    return {ownTeam, GameData::g_connection->m_player->troop().m_troopId - 1};
}

} // namespace kelvarra
