#pragma once

#include "map/MapObject.h"

namespace kelvarra {

class PlayerAI;

/// A lane along which computer players advance.
struct MapPath {
    std::vector<FixVector3> m_listPoint;
};

/// The map of team battles: two teams, each with a crystal and towers, among treasures that keep coming back. Heroes
/// respawn, and only the fall of a crystal ends the battle.
class Map3V3 : public MapObject {
public:
    explicit Map3V3(const MapInfo& info);

    void OnBattleInit() override;
    void OnBattleInited() override;
    void OnLogic() override;
    void OnHeroDie(UnitHero& hero) override;
    ScoreRows GetResult(int value) const override;
    int GetScore() const override { return 0; }
    FixVector3 GetHeroRespawnPosition(int baseId, int troopId, int index) override;
    bool IsHeroEnableStrength() const override { return false; }
    PickCheckResult CanPickupTreasure(UnitTreasure& treasure, Player& player) override;
    Fix64 BuildingDuration() const override;

private:
    /// Returns the team's crystal.
    BattleUnitObject& fortify(int troopId) const;
    void sendDownALane(PlayerAI& player) const;
    /// Draws one random number, unless the team has no lanes: then the answer is null.
    const MapPath* GetRandomPath(int troopId) const;

    void orderTreasure(PlayerAI& player);
    UnitTreasure* chooseTreasure(Player& player);
    /// These two reserve the treasure that they return, even if the player then does not go for it.
    UnitTreasure* GetNearestMagicTreasure(Player& player);
    UnitTreasure* GetNearestTreasure(Player& player);
    /// Of the treasures that nobody has reserved, and only those of `unitId` if that is given.
    MapTreasure* nearestFreeSpot(const Player& player, std::optional<int> unitId);

    std::vector<MapPath> m_listPath1;
    std::vector<MapPath> m_listPath2;
    /// Where the heroes of troop 1, 2 ... respawn.
    std::vector<FixVector3> m_listRespawn;
};

} // namespace kelvarra
