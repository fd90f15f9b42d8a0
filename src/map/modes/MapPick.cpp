/*
 * Resets the poison ring to its base and reads the treasure spots before the battle; the header's
 * hooks then add the neutral troop and call the treasure respawn each tick.
 */
#include "map/modes/MapPick.h"

#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/units/UnitTreasure.h"

namespace kelvarra {

MapPick::MapPick(const MapInfo& info) : MapObject(info) {
    m_strPositionPath = "Level/Map5/Positions";
    m_bShowSoldierAmount = true;
    m_bShowDrawCard = false;
}

void MapPick::OnBattleInit() {
    GameData::g_fixPoisonRing = GameData::g_fixPoisonRingBase;
    readTreasureSpots();
}

PickCheckResult MapPick::CanPickupTreasure(UnitTreasure& treasure, Player& player) {
    return pickupRule(treasure, player);
}

} // namespace kelvarra
