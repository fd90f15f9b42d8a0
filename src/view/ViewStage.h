#pragma once

#include "battle/ports/BattleStage.h"

namespace kelvarra {

/// The stage of a battle that is shown: it gives each unit the view of its kind and each buff skin its visual. The
/// rest of the stage (tips, floating animations, panels, camera) is the base's until its views exist.
class ViewStage : public BattleStage {
public:
    UnitView* createUnitView(const std::string& path, BattleUnitObject& unit) override;
    BulletView* CreateBullet(const std::string& path, BulletObject& bullet, BulletView* existing) override;
    std::shared_ptr<BuffVisual> createBuffView(Buff& buff, const HitSkin& skin, engine::Object& parent,
                                               BattleUnitObject& unit, float scale) override;
};

namespace engine {
class Engine;
}

/// Lets templates name the views' components.
void declareViewTypes();

/// Everything a battle with views needs of `engine`: drawing, figures, the interface, fog and particles, the types of
/// the effects and the views, and the effects' services. Calling it again changes nothing.
void installViews(engine::Engine& engine);

} // namespace kelvarra
