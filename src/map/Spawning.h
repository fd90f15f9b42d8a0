#pragma once

#include "map/MapInfo.h"
#include "math/CardType.h"
#include "math/FixVector3.h"

#include <functional>

namespace kelvarra {

class BattleUnitObject;
class Player;

/// Makes one unit without bonuses. Throws MapError when the id makes none.
BattleUnitObject& spawnUnit(Player& owner, int unitId, CardType type, const FixVector3& position);

/// Makes the units of a wave, which march on the enemy; `positionOf` gets each one's index in the wave.
/// Throws MapError for a unit that has a level but no card.
void spawnWave(Player& owner, const MapRespawnList& wave, const std::function<FixVector3(int index)>& positionOf);

} // namespace kelvarra
