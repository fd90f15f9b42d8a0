#pragma once

#include "battle/ports/UnitView.h"
#include "engine/world/Component.h"
#include "view/skeleton/SkeletonAnimation.h"
#include "view/skills/SkillController.h"
#include "view/units/Side.h"

#include <memory>
#include <string>
#include <vector>

namespace kelvarra {

namespace engine {
class Object;
}
class BattleUnitObject;
class SkillData;
class VisibleTrigger;

/// The base of all unit views: the bars, the idle, run and stun animations, facing, invisibility and draw order of a
/// unit, the floating feedback that the simulation asks for, and the attack controller of its skills. It only reads
/// its unit, and never moves the unit's object: the simulation places it in every rendered frame.
///
/// The kinds override the virtual steps; `UnitControllerFrame.cpp` holds the per-frame update and
/// `UnitControllerFeedback.cpp` the floating feedback.
class UnitController : public engine::Component, public UnitView {
public:
    /// Sorting order of what stands at depth `z`: farther away draws first.
    static int sortingOrderAt(float z) { return static_cast<int>(z * -1000.0F); }
    /// How long the burst of a death shows.
    static constexpr float kDieBurstSeconds = 1.033F;

    /// Editor aid only: when set, the unit's current path is drawn. Play never reads it.
    bool IsDrawGizmos = false;

    /// Stores the unit and replaces its three skill events by this view's steps.
    void setUnit(BattleUnitObject& unit);
    BattleUnitObject* Unit() const { return m_unit; }
    engine::Object* View() const { return m_view.get(); }
    engine::Object* hitPointObject() const { return HitPoint.get(); }
    SkillController* skillController() const { return m_skillController.get(); }
    /// Null until the skeleton has arrived; the crystal and magic views never have one.
    SkeletonAnimation* skeleton() const { return skeletonAnimation.get(); }
    VisibleTrigger* visibleTrigger() const { return vt.get(); }

    // Steps of the kinds.
    virtual void init() {}
    virtual void OnUpdate() {}
    /// Adds the on-screen flag once the skeleton is in place.
    virtual void OnAnimationLoaded();
    virtual void updateFrame();
    virtual void createAnimation() {}
    /// A null or empty name is a skill start; any other is a named animation.
    virtual void PlayAnimation(const std::string& /*name*/, BattleUnitObject* /*target*/, SkillData* /*skillData*/) {}
    virtual void OnSkillAttack(const std::vector<TargetObject>& /*targets*/) {}
    virtual void OnSkillEnd() {}

    // What the simulation calls.
    engine::Lifeline lifeline() const override { return Component::lifeline(); }
    bool IsUnitInRender() const override;
    bool hasHitPoint() const override { return static_cast<bool>(HitPoint); }
    void ShowHurtText(Fix64 damage) override;
    void ShowAttributeChange(const HitEffect& hitEffect) override;
    void ShowAnimation(const std::string& name, const glm::vec3& position, const std::string& animationName,
                       float scale, bool parent) override;
    void ShowDecEnergy(int energy) override;
    void ShowHitSkin(const std::vector<HitSkin>& /*skins*/) override {}
    void PlaySound(const std::string& name) override;
    void UpdateSkin() override {}
    /// Ends the attack controller.
    void OnDie() override;
    void multiplySkeletonScale(float factor) override;
    void setAnimationTimeScale(float timeScale) override;

    /// A floating picture at the hit point, `path` below "Res/" without ".png".
    void ShowFloatImage(const std::string& path);

    // What the buff views call.
    void HideAnimation();
    void ShowAnimation();
    /// Hides the unit's whole view, in fog or not.
    void Hide();
    void Show();
    /// Places the bars above `y`, or above the unit's height for 0.
    void UpdateHpSlider(float y);
    float GetHpSliderY() const;
    /// The point `lift` above the health bar and `x` across, in the bar's own plane, which faces the camera, as a
    /// position in "View"; above the view's origin when there is no bar.
    glm::vec3 aboveHpSlider(float x, float lift) const;

    void OnStart() override;
    void OnFrame() override {
        updateFrame();
        drawGizmos();
    }
    void OnDestroy() override;

protected:
    /// The side that the unit's troop stands on, by the rule of the kind.
    Side side(bool treasureFirst = true) const { return sideOf(*m_unit, treasureFirst); }
    /// Adds the fog revealer, by the rule of soldiers or of treasures and towers.
    void bindFog(FogRule rule);
    /// Sets both fog teams again when the troop has changed.
    void refreshFogTeams();
    /// The side look of the health bar's fill and of the minimap mark.
    void applyBarLook(Side side, bool now = false);
    void applyMinimapLook(Side side, bool now = false);
    void setBarShown(engine::Object* bar, bool shown);
    /// Puts the skeleton on the unit layer and keeps it. The object stays where the caller put it.
    void adoptSkeleton(SkeletonAnimation& skeleton);
    /// Creates, keeps and starts the controller of the skill's record. False when the record names no known kind.
    bool startNewController(BattleUnitObject* target, SkillData* skillData);
    void startHeldController(BattleUnitObject* target, SkillData* skillData);
    void dropController();
    float unitScale() const;

    BattleUnitObject* m_unit = nullptr;
    engine::Handle<engine::Object> m_view;
    engine::Handle<engine::Object> m_canvas;
    engine::Handle<engine::Object> m_slider;
    engine::Handle<engine::Object> m_sliderDuration;
    engine::Handle<engine::Object> m_sliderStrength;
    engine::Handle<engine::Object> m_mrMiniMapBox;
    engine::Handle<SkeletonAnimation> skeletonAnimation;
    /// The magic view's effect object.
    engine::Handle<engine::Object> Animation;
    std::unique_ptr<SkillController> m_skillController;
    engine::Handle<engine::Object> HitPoint;
    bool m_bVisible = true;
    engine::Handle<engine::Component> m_fowu;
    engine::Handle<engine::Component> m_hideInFog;
    engine::Handle<VisibleTrigger> vt;
    bool m_bHideAnimation = false;
    std::string m_skinFile;

private:
    void drawGizmos() const;
    void bindEvents();
    void placeBars(float height);
    void updateBars();
    void updateInvisibility();
    void updateMotion(float& facing);
    void turnTo(float facing);
    void loopIfNew(const char* animation);
};

} // namespace kelvarra
