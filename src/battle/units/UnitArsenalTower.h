#pragma once

#include "battle/units/BattleUnitObject.h"

#include <optional>
#include <vector>

namespace kelvarra {

/// A neutral tower that takes the first soldier card placed at it. From then on it belongs to that player, and makes
/// the soldier again a second after each batch has died.
class UnitArsenalTower : public BattleUnitObject {
public:
    using BattleUnitObject::BattleUnitObject;

    /// The player whose card it holds; null while it is neutral.
    Player* m_currentPlayer = nullptr;
    /// The present batch, with the units that skills have added to it.
    std::vector<BattleUnitObject*> m_listMakeUnits;

    void onCreate() override;
    void OnLogic(Fix64 dt) override;
    bool canBeAttacked() const override { return m_currentPlayer != nullptr; }

    /// Does nothing once the tower holds a card.
    void AcceptCard(Player& maker, const UnitCreateParams& ucp, const CardLevelEffect* effect);
    void AddUnit(BattleUnitObject& unit);
    /// The unit keeps its link to the tower.
    void RemoveUnit(BattleUnitObject& unit);
    bool isMakeUnitDie() const;
    void ClearMakeUnits();
    void CreateUnit();

private:
    /// Seconds until the next batch.
    Fix64 m_nextMakeTime;
    std::optional<UnitCreateParams> m_ucp;
    std::optional<CardLevelEffect> m_effect;
};

} // namespace kelvarra
