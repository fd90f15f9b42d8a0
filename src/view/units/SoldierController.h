#pragma once

#include "view/units/UnitController.h"

namespace kelvarra {

/// The view of a soldier: a figure from "Animation/Soldier/" + skin, which plays its skills' controllers or their
/// plain animations.
class SoldierController : public UnitController {
public:
    /// The plain skill animation that the next skill start without a controller plays; empty at first.
    std::string m_lastAnimationName;
    /// For inspection only.
    std::string DESC;

    void init() override;
    void OnAnimationLoaded() override;
    void createAnimation() override;
    void PlayAnimation(const std::string& name, BattleUnitObject* target, SkillData* skillData) override;
    void OnSkillAttack(const std::vector<TargetObject>& targets) override;
    void OnSkillEnd() override;
    void UpdateSkin() override;
    void OnDie() override;

    /// The health bar's fill and the minimap mark by side.
    void UpdateHpBar();

protected:
    /// Places the arrived figure under the holder.
    void onSkeletonArrived(SkeletonAnimation& skeleton);

private:
    void startSkill(BattleUnitObject* target, SkillData* skillData);
    void playOnce(const std::string& animation);

    /// The empty object under "View" that holds the figure.
    engine::Handle<engine::Object> m_holder;
    /// The latest skill start that came before the figure.
    BattleUnitObject* m_cacheTarget = nullptr;
    SkillData* m_cacheSkillData = nullptr;
};

/// The view of a player's hero: a soldier's, with a ground shadow, a larger minimap mark and the strength bar.
class HeroController : public SoldierController {
public:
    bool m_bFade = false;
    /// Seconds waited before the fade starts.
    float m_fTime = 0;
    float m_fAlpha = 1;

    void init() override;
    void OnUpdate() override;
    void OnDie() override;

    /// Starts the fade-out of the figure and takes its shadow away; for outside triggers.
    void DoOneThing();
};

} // namespace kelvarra
