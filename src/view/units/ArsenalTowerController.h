#pragma once

#include "engine/render/Visual.h"
#include "view/units/UnitController.h"

namespace kelvarra {

/// The view of an arsenal tower: neutral and purple until a player's soldier card is accepted, then in that player's
/// colours with a ghost of the soldier standing on it.
class ArsenalTowerController : public UnitController {
public:
    void init() override;
    void updateFrame() override;
    void createAnimation() override;
    void PlayAnimation(const std::string& name, BattleUnitObject* target, SkillData* skillData) override;
    void UpdateSkin() override;
    void SetCard(int cardId) override;

private:
    void onTowerArrived(engine::Object& tower);
    void setPlate(const std::string& plate);

    /// The ground plate's sprite.
    engine::Handle<engine::Component> m_srBase;
    engine::Handle<engine::Object> m_plate;
};

/// Keeps a tower's bow sprite drawn with the tower's figure.
class BartizanBowScript : public engine::Component {
public:
    /// The tower figure's visual, set by the template.
    engine::Handle<engine::Visual> AnimationMR;

    void OnFrame() override;
};

} // namespace kelvarra
