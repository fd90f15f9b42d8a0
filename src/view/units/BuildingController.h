#pragma once

#include "view/units/UnitController.h"

namespace kelvarra {

/// The view of a building: the template "Prefabs/Building/" + skin, whose child "Animation" carries the figure. One
/// attack controller serves all its skills.
class BuildingController : public UnitController {
public:
    void init() override;
    void createAnimation() override;
    void PlayAnimation(const std::string& name, BattleUnitObject* target, SkillData* skillData) override;
    void OnSkillEnd() override;
    void UpdateSkin() override;
    void OnDie() override;

private:
    engine::Routine arrive();
    void onTemplateArrived(engine::Object& building);
};

/// The view of a base crystal: a plain template without figure, in the local side's colours or the others'.
class CrystalController : public BuildingController {
public:
    void updateFrame() override;
    void createAnimation() override;
    void PlayAnimation(const std::string& /*name*/, BattleUnitObject* /*target*/, SkillData* /*skillData*/) override {}
    void UpdateSkin() override;
    void OnDie() override;

private:
    /// The crystal knows only the local side, in a replay too.
    bool isLocalSide() const;
};

} // namespace kelvarra
