/*
 * Answers where a card may land and which units a rule may consider. Both the units and the points
 * proposed around them go through the same reach test.
 */
#include "ai/placement/PlacementRequest.h"

#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/units/Reach.h"
#include "battle/units/UnitHero.h"

namespace kelvarra {

bool PlacementRequest::isInReach(const FixVector3& point) const {
    if (isFaceToFace()) {
        // The comparison is strict, so a point exactly on the front line is refused. No hero is
        // needed on this map.
        return point.x > front;
    }
    const UnitHero& hero = required(player.m_hero, "the computer player's hero");
    return isCloserThan(hero.m_fixv3LogicPosition, point, placeSize);
}

UnitList PlacementRequest::unitsOn(TargetType side) const {
    TroopManager& troops = GameData::g_troopManager;
    switch (side) {
    case TargetType::Enemy:
        return livingUnits(troops.getEnemyPlayer(player.troop(), false));
    case TargetType::Friend:
        return livingUnits(troops.getFriendPlayer(player.troop()));
    case TargetType::All:
        return livingUnits(troops.getAllPlayer());
    default:
        return {};
    }
}

} // namespace kelvarra
