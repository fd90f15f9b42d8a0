#pragma once

#include "battle/skills/Buff.h"

#include <string>
#include <vector>

namespace kelvarra {

/// An aura: while its maker lives, the units around it share its effects. Membership is decided anew only when the
/// maker or a unit moves, changes sides or dies.
class Halo : public Buff {
public:
    Halo(SkillTargetData& stage, BattleUnitObject& maker);

    Fix64 m_fixRange;
    /// Never null.
    BattleUnitObject* m_maker;
    bool m_bNeedUpdate = true;
    /// Every member, and perhaps units that have left since the last `ClearUnit`. It spares that a walk over all units.
    std::vector<BattleUnitObject*> m_joined;

    std::string UniqueID() const;

    void updateLogic(Fix64 dt) override;
    /// Armour and distance decide; race does not.
    bool checkUnitInRange(const BattleUnitObject& unit) const;
    /// Takes one membership from each unit that a player lists.
    void ClearUnit();
    /// Lets a unit of the aura's side join or leave.
    void ResetUnit(BattleUnitObject& unit);

private:
    void joinOrLeave(BattleUnitObject& unit);
};

} // namespace kelvarra
