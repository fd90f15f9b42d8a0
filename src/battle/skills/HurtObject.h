#pragma once

#include "battle/tables/HitEffect.h"

#include <string>
#include <vector>

namespace kelvarra {

class BattleUnitObject;
class SkillTargetData;

/// One delivery of a skill stage to a unit.
struct HurtObject {
    /// The change of hit points: negative harms, positive heals.
    Fix64 m_fixDamage;
    /// Who is credited with it, if anyone.
    BattleUnitObject* m_maker = nullptr;
    BattleUnitObject* m_target = nullptr;
    SkillTargetData* m_skillTarget = nullptr;
    HurtType m_hurtType = HurtType::None;
    /// The radius of the splash; 0 or less is none.
    Fix64 m_nExplode;
    /// The other effects that ride along.
    std::vector<HitEffect> m_listEffect;
    std::string m_strAudio;

    /// What a bullet carries.
    HurtObject copyWithoutSplash() const;
    /// Hurts the target, plays the hit sound, splashes, and makes the stage's units. Without a stage it does nothing,
    /// and without a maker it neither splashes nor makes units.
    void start() const;

private:
    void splash(const BattleUnitObject& target) const;
    void makeUnits(const BattleUnitObject& target) const;
};

} // namespace kelvarra
