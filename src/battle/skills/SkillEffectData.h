#pragma once

#include "battle/ports/BuffVisual.h"
#include "math/Fix64.h"

#include <memory>
#include <vector>

namespace kelvarra {

struct SkillTargetBase;

/// An effect that a unit has received for good.
struct SkillEffectData {
    /// The sum of its values or, for a percentage, the product of their factors.
    Fix64 Value;
    /// The stage rows that gave it.
    std::vector<const SkillTargetBase*> SkillTargets;
    std::shared_ptr<BuffVisual> View;

    void AddSkill(const SkillTargetBase& row) { SkillTargets.push_back(&row); }
};

} // namespace kelvarra
