#pragma once

#include "battle/ports/BattleStage.h"

namespace kelvarra {

/// The stage of a battle that is shown: it gives each unit the view of its kind, each bullet and buff skin its visual,
/// and floats the battle's tips and animations. The panels, the camera and the notices are the base's until the
/// battle scene gives them.
class ViewStage : public BattleStage {
public:
    UnitView* createUnitView(const std::string& path, BattleUnitObject& unit) override;
    BulletView* CreateBullet(const std::string& path, BulletObject& bullet, BulletView* existing) override;
    std::shared_ptr<BuffVisual> createBuffView(Buff& buff, const HitSkin& skin, engine::Object& parent,
                                               BattleUnitObject& unit, float scale) override;

    void ShowImageTips(const std::string& imagePath) override;
    void showFloatAnimation(const std::string& animation, const std::string& skin, BattleUnitObject& unit) override;
    void setSpriteColor(engine::Object& object, const glm::vec3& rgb) override;
    /// Of every visual at or below `object` that has bounds; zero when none has.
    Bounds drawnBounds(engine::Object& object) override;
    void clearFloatingPools() override;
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
