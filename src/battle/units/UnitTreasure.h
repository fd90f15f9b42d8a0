#pragma once

#include "battle/ports/MapHooks.h"
#include "battle/units/BattleUnitObject.h"

namespace kelvarra {

/// A chest or an energy box. It has no frame step, so once opened it stays in its player's list, killed.
class UnitTreasure : public BattleUnitObject {
public:
    using BattleUnitObject::BattleUnitObject;

    /// What it costs to open.
    int m_useEnergy = 0;

    void onCreate() override;
    void checkIsDead() override {}
    void onDie() override { showDeath(); }

    PickCheckResult CanPickup(Player& picker);
    /// Runs the treasure's skill for `picker`, who has paid.
    void Open(Player& picker);

protected:
    float viewRemovalDelay() const override { return 2; }
};

} // namespace kelvarra
