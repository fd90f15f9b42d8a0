#pragma once

namespace kelvarra {

class BattleUnitObject;
class Troop;

/// Which side a unit's troop stands on, as the local player sees it.
enum class Side { Friendly, Enemy, Treasure };

/// How a kind binds the fog of war: soldiers reveal only in a live game, treasures and towers always.
enum class FogRule { Soldier, TreasureAndTower };

/// What a side looks like.
struct SideLook {
    const char* skin;
    /// The health bar's fill, below "Res/" without ".png".
    const char* barSprite;
    /// The minimap mark's material, below "Res/" without its suffix.
    const char* minimapMaterial;
};

struct FogTeams {
    int revealer = 0;
    int hide = 0;
};

/// In a replay troop 1 is friendly; in a live game the troop of the local player.
bool isFriendly(const Troop& troop);
/// In a replay by the treasure troop's id; in a live game by the troop's own flag.
bool isTreasureSide(const Troop& troop);
/// Kinds that tell the treasure side apart test it first.
Side sideOf(const BattleUnitObject& unit, bool treasureFirst = true);
const SideLook& lookOf(Side side);
/// Teams count from 0: a troop's team is its id − 1.
FogTeams fogTeamsOf(const BattleUnitObject& unit, FogRule rule);
/// Whether the battle is live and has a local player.
bool hasLiveLocalPlayer();

} // namespace kelvarra
