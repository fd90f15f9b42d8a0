#pragma once

#include "battle/skills/SkillTargetData.h"

#include <vector>

namespace kelvarra {

/// What a skill stage does when it acts.
struct SkillFix {
    /// Acts on `target` or, when that is null, on the stage's own targets. `replaceMaker`, if any, is the player who
    /// gets the stage's energy and random cards in place of the caster's.
    static void doAction(SkillTargetData& stage, const TargetObject* target, Player* replaceMaker);
    /// Sums the damage of `effects` with the caster's bonuses. Percentages count only when there is a `target`.
    static HurtObject makeHurtObject(SkillTargetData& stage, const std::vector<HitEffect>& effects,
                                     BattleUnitObject* target);
};

} // namespace kelvarra
