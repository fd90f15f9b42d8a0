#pragma once

#include "battle/players/TargetObject.h"

#include <vector>

namespace kelvarra {

// The effects that move, copy or trade units.

/// With `mode` 1 the caster blinks onto the target. With 2 it pulls the target in or, if that is a building, itself.
void displace(BattleUnitObject& caster, BattleUnitObject& target, Fix64 mode);

/// Whether an attempt to clone `target` ends the stage's whole action instead.
bool defeatsCloning(const BattleUnitObject& caster, const BattleUnitObject& target);
/// Makes a copy of `target`, with the live buffs of both, for the caster's player.
void cloneUnit(BattleUnitObject& caster, BattleUnitObject& target, Fix64 value);

/// The weakest friendly soldier and the strongest enemy soldier among `targets` change sides.
void swapSoldiers(BattleUnitObject& caster, const std::vector<TargetObject>& targets);

} // namespace kelvarra
