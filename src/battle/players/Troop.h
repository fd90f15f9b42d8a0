#pragma once

#include "battle/players/Player.h"

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

namespace kelvarra {

/// A team of players.
class Troop {
public:
    explicit Troop(int troopId);
    Troop(const Troop&) = delete;
    Troop& operator=(const Troop&) = delete;

    std::vector<Player*> m_listPlayer;
    int m_troopId;
    bool m_bHasLocal = false;
    /// The neutral troop.
    bool m_bTreasure;
    /// Units without a player. Only `CreateTower` makes any.
    std::vector<BattleUnitObject*> m_listUnits;

    /// The battle takes the player over.
    template <std::derived_from<Player> Kind>
    Kind& addPlayer(std::unique_ptr<Kind> player) {
        Kind& added = *player;
        enlist(std::move(player));
        return added;
    }

    void updateLogic(Fix64 dt);
    void AdjustPosition();
    void updateRenderPosition(float interpolation);
    void recordLastPos();

    /// Whether an arsenal tower of one of the players stands where the card is placed.
    bool AcceptCard(Player& maker, const UnitCreateParams& ucp, const CardLevelEffect* effect, bool accept);
    /// Whether every player has a hero, and all of those are dead.
    bool IsDie() const;
    void CreateTower();

private:
    friend class TroopManager;

    void enlist(std::unique_ptr<Player> player);

    // The answers of `TroopManager::getFriendTroop` and `getEnemyTroop`.
    std::vector<Troop*> m_friends{this};
    std::optional<std::vector<Troop*>> m_enemies;
};

} // namespace kelvarra
