#pragma once

#include "battle/ports/BattleConnection.h"
#include "battle/ports/MapHooks.h"
#include "map/MapInfo.h"
#include "map/MapTreasure.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvarra {

/// The map of the standard battle, and the base of every other mode.
///
/// Its host loads the templates that it names, calls `Init` once the layout is in the scene, and starts the battle.
/// The standard rules are a poison ring that closes late in the battle, an energy box in the centre, and an end by a
/// hero's death, a surrender or the clock. How a battle ends is in MapResult.cpp.
class MapObject : public MapHooks {
public:
    using ScoreRows = std::vector<PlayerScorePacket>;

    /// For `GameToEnd`: each troop wins if it is still alive.
    static constexpr int kBySurvival = -1;

    explicit MapObject(const MapInfo& info);

    /// The templates of the scenery, the path grid and the layout, and the grid's file.
    std::string m_strMapPath;
    std::string m_strAStarPath;
    std::string m_strPositionPath;
    std::string m_strDataPath;
    /// What the heads-up display offers.
    bool m_bShowSoldierAmount = false;
    bool m_bShowDrawCard;

    std::vector<FixVector3> m_listTowers;
    std::vector<FixVector3> m_listBases;
    std::vector<MapTreasure> m_listTreasure;
    std::optional<MapTreasure> m_mtCenterEnergyBox;
    /// Null on a map without crystals.
    BattleUnitObject* m_Crystal1 = nullptr;
    BattleUnitObject* m_Crystal2 = nullptr;

    /// Reads the layout. This and `OnBattleInited` throw MapError when the layout or the players do not suit the mode.
    void Init();
    /// The mode's own share of `Init`.
    virtual void OnBattleInit();
    void OnBattleInited() override;
    void OnLogic() override;

    bool OnPlayerPlaceCard(Player& /*maker*/, CardData& /*card*/, Fix64 /*x*/, Fix64 /*y*/) override { return true; }
    void OnPickTreasure(UnitTreasure& treasure) override;
    FixVector3 GetHeroRespawnPosition(int baseId, int troopId, int index) override;
    bool IsHeroEnableStrength() const override { return true; }
    PickCheckResult CanPickupTreasure(UnitTreasure& /*treasure*/, Player& /*player*/) override {
        return PickCheckResult::OK;
    }
    Fix64 BuildingDuration() const override { return Fix64::Zero; }
    virtual BattleUnitObject* GetCrystal(int troopId) const { return troopId == 1 ? m_Crystal1 : m_Crystal2; }
    BattleUnitObject* GetEnemyCrystal(int troopId) const override { return troopId == 1 ? m_Crystal2 : m_Crystal1; }

    void OnHeroDie(UnitHero& hero) override;
    /// Does not stop the rest of the frame, and may be called again in it: the connection keeps the first result.
    void GameToEnd(int win) override;
    /// Ends the battle once for each timed condition that is due.
    void CheckGameVictory();
    virtual bool IsEnd() const { return false; }
    /// A row for each participant, when the battle ends with the win value `value`.
    virtual ScoreRows GetResult(int value) const;
    virtual int GetScore() const;

    /// Counted from 1. The origin when there is no such base.
    FixVector3 getBasePosition(int baseId) const;
    FixVector3 getTowerPosition(int towerId) const override;
    /// A walkable one; draws random numbers.
    static FixVector3 getRandomPosition();

protected:
    /// Adds the troop of `m_player`.
    void addNeutralTroop();
    Player& neutralPlayer() const;
    void readTreasureSpots();
    void respawnTreasures();
    /// Shrinks the ring by a step and hurts everybody outside it, if a second has passed since it last did.
    void tickPoisonRingWhenDue();
    /// Makes the crystal of troop 1 or 2 on the base of that number.
    BattleUnitObject& spawnCrystal(Player& owner, int troopId) const;

    /// Where chests are plentiful, a player may have only so many soldiers, and so many cards.
    static PickCheckResult checkRoomForUnit(const Player& player);
    static PickCheckResult checkRoomForCard(const Player& player);
    /// The rule of the maps where chests are plentiful: a chest that costs energy needs room for a unit, a card
    /// chest room for a card.
    static PickCheckResult pickupRule(const UnitTreasure& treasure, const Player& player);
    /// The players who get a result, in list order: all but the neutral one and those that the map owns.
    static std::vector<const Player*> participants();
    static bool isAnyTroopDead();

    /// The logic time after which the poison ring ticks next.
    Fix64 m_fixNextLogic;

private:
    void furnishTowers();
    void checkSurrender();

    std::shared_ptr<const MapVictoryCondition> m_victory;
};

} // namespace kelvarra
