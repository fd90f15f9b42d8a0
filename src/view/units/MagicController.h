#pragma once

#include "view/units/UnitController.h"

namespace kelvarra {

class SizedEffect;

/// The view of a magic card's unit: no figure but an effect object from "Prefabs/Magic/" + skin, taken from the pool
/// of parked effects when one is free, sized to the magic's reach, and parked again when the magic ends.
class MagicController : public UnitController {
public:
    /// The first skill start has been handled.
    bool m_bInited = false;

    void init() override;
    void createAnimation() override;
    void PlayAnimation(const std::string& name, BattleUnitObject* target, SkillData* skillData) override;
    void OnSkillAttack(const std::vector<TargetObject>& targets) override;
    void OnSkillEnd() override;
    void UpdateSkin() override;
    void OnDie() override;

    /// Plays the effect's modifier again.
    engine::Routine EffectLoop();
    /// Starts `EffectLoop`; for outside callers.
    void PlayEffect();

    engine::Object* effectObject() const { return Animation.get(); }

private:
    engine::Routine setUpEffect();
    void adoptEffect(engine::Object& effect, bool fromPool);

    /// The effect's modifier, on the effect object.
    SizedEffect* m_modify = nullptr;
};

} // namespace kelvarra
