#pragma once

#include "battle/tables/CardLevelEffect.h"
#include "math/FixVector3.h"

#include <optional>

namespace kelvarra {

class BattleUnitObject;
class CardData;
class Player;
class UnitHero;
class UnitTreasure;

enum class PickCheckResult {
    OK = 1,
    /// The player has too many units.
    NO_Unit = 2,
    /// The player has too many cards.
    NO_Card = 3,
};

/// What the simulation and the computer player tell and ask the battle's map.
class MapHooks {
public:
    virtual ~MapHooks() = default;

    /// The number of the map's mode.
    int Catalog = 0;
    int m_nId = 0;
    /// The neutral player, who owns the treasures and the unclaimed arsenal towers. Null until `OnBattleInited`.
    Player* m_player = nullptr;
    /// Bonuses for every hero on this map.
    std::optional<CardLevelEffect> m_mapUnitEffects;
    /// Null when the map gives none.
    const CardLevelEffect* getUnitEffects() const { return m_mapUnitEffects ? &*m_mapUnitEffects : nullptr; }
    /// While set, computer players decide nothing.
    bool AIStop = false;

    /// The battle has started, and the players of its init packet exist.
    virtual void OnBattleInited() = 0;
    /// The mode's own rules, at the end of each full logic frame.
    virtual void OnLogic() = 0;
    /// Asked before the local player's placement is sent. False refuses it.
    virtual bool OnPlayerPlaceCard(Player& maker, CardData& card, Fix64 x, Fix64 y) = 0;
    virtual void OnPickTreasure(UnitTreasure& treasure) = 0;
    virtual void OnHeroDie(UnitHero& hero) = 0;
    /// Ends the battle. With `win` -1 each troop's survival decides.
    virtual void GameToEnd(int win) = 0;

    /// May draw random numbers.
    virtual FixVector3 GetHeroRespawnPosition(int baseId, int troopId, int index) = 0;
    virtual bool IsHeroEnableStrength() const = 0;
    virtual PickCheckResult CanPickupTreasure(UnitTreasure& treasure, Player& player) = 0;
    /// Seconds added to the lifetime of a building placed from a card.
    virtual Fix64 BuildingDuration() const = 0;
    /// Null on a map without crystals.
    virtual BattleUnitObject* GetEnemyCrystal(int troopId) const = 0;
    /// Counted from 0. The origin when there is no such tower.
    virtual FixVector3 getTowerPosition(int towerId) const = 0;
};

} // namespace kelvarra
