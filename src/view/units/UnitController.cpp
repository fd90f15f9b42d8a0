/*
 * Holds the common ground of the unit views: it ties a view to its unit, finds the view's parts by
 * name, places the bars and sets the fog teams and side looks. The unit should be set before the
 * start step, which places the bars, asks for the figure and then runs `init`. The figure may
 * arrive later than that, so the methods that change it check its handle first. Skill events go
 * from the unit through guarded handlers to the steps of the kinds, which start, restart or drop
 * the one skill controller held here.
 */
#include "view/units/UnitController.h"

#include "battle/players/Troop.h"
#include "battle/units/UnitHero.h"
#include "engine/core/Engine.h"
#include "engine/world/Object.h"
#include "view/Layers.h"
#include "view/Looks.h"
#include "view/hooks/EffectSounds.h"
#include "view/units/VisibleTrigger.h"

namespace kelvarra {
namespace {

/// Above the unit's height: the health bar, and the lifetime and strength bars just below it.
constexpr float kHealthBarLift = 0.2F;
constexpr float kLowerBarLift = 0.15F;
constexpr float kFogInnerRadius = 0.8F;

void placeAt(engine::Object* object, float y) {
    if (object != nullptr) {
        object->transform().setLocalPosition({0, y, 0});
    }
}

// The card type alone is not enough: the flag lives in `UnitHero`, so the cast must succeed too.
bool showsStrength(const BattleUnitObject& unit) {
    const auto* hero = dynamic_cast<const UnitHero*>(&unit);
    return unit.m_type == CardType::Hero && hero != nullptr && hero->m_bEnableStrength;
}

} // namespace

void UnitController::setUnit(BattleUnitObject& unit) {
    m_unit = &unit;
    bindEvents();
}

void UnitController::bindEvents() {
    // The events outlive the view, so each handler asks whether it still exists.
    const engine::Handle<UnitController> self(this);
    m_unit->OnSkillStart = [self](const std::string& name, BattleUnitObject* target, SkillData* skillData) {
        if (self) {
            self->PlayAnimation(name, target, skillData);
        }
    };
    m_unit->OnSkillAttack = [self](const std::vector<TargetObject>& targets) {
        if (self) {
            self->OnSkillAttack(targets);
        }
    };
    m_unit->OnSkillEnd = [self] {
        if (self) {
            self->OnSkillEnd();
        }
    };
}

void UnitController::OnStart() {
    engine::Object& root = object();
    m_view = root.find("View");
    m_slider = looks::findNamed(m_view.get(), "sliderHp");
    m_canvas = m_slider ? m_slider->parent() : nullptr;
    m_sliderDuration = looks::findNamed(m_view.get(), "sliderDuration");
    m_sliderStrength = looks::findNamed(m_view.get(), "sliderStrength");
    m_mrMiniMapBox = m_view ? m_view->find("MiniMapBox") : nullptr;
    HitPoint = m_view ? m_view->find("HitPoint") : nullptr;
    // Without a unit nothing is placed, yet the steps below still run; those that read the unit,
    // as `bindFog` does, need it set.
    if (m_unit != nullptr) {
        const UnitBase& base = *m_unit->m_unitBase;
        placeBars(base.m_unitHeight.toFloat());
        placeAt(HitPoint.get(), base.m_unitY.toFloat());
        root.transform().setPosition(m_unit->m_fixv3LogicPosition.ToVector3());
    }
    createAnimation();
    init();
}

void UnitController::placeBars(float height) {
    looks::placeBar(m_slider.get(), height + kHealthBarLift);
    const bool lasts = m_unit->m_fixBaseDuration > 0;
    setBarShown(m_sliderDuration.get(), lasts);
    if (lasts) {
        looks::placeBar(m_sliderDuration.get(), height + kLowerBarLift);
    }
    const bool tires = showsStrength(*m_unit);
    setBarShown(m_sliderStrength.get(), tires);
    if (tires) {
        looks::placeBar(m_sliderStrength.get(), height + kLowerBarLift);
    }
}

void UnitController::setBarShown(engine::Object* bar, bool shown) {
    if (bar != nullptr) {
        bar->setActive(shown);
    }
}

void UnitController::OnAnimationLoaded() {
    // The flag is added once, and a second call finds it and leaves. It goes on the first child
    // when there is one, else on the figure itself, because visibility is reported for the object
    // that carries it.
    if (!skeletonAnimation || vt) {
        return;
    }
    engine::Object& holder = skeletonAnimation->object();
    engine::Object& flagged = holder.children().empty() ? holder : *holder.children().front();
    vt = &flagged.addComponent<VisibleTrigger>();
}

bool UnitController::IsUnitInRender() const {
    // Hiding the figure disables its object, which clears the visible flag, so the hide flag keeps
    // such a unit counted as in view. Until the trigger exists the answer is false, and texts and
    // sounds are skipped.
    return vt && (vt->bIsVisible || m_bHideAnimation);
}

void UnitController::PlaySound(const std::string& name) {
    // The word "null" as a name is treated as no sound.
    if (!IsUnitInRender() || name == "null") {
        return;
    }
    if (auto* const sounds = engine::Engine::current().findService<EffectSounds>()) {
        sounds->PlaySound(name);
    }
}

void UnitController::OnDie() {
    if (m_skillController) {
        m_skillController->End();
    }
}

void UnitController::OnDestroy() {
    if (m_skillController) {
        m_skillController->Destroy();
    }
}

void UnitController::multiplySkeletonScale(float factor) {
    if (skeletonAnimation) {
        engine::Transform& transform = skeletonAnimation->transform();
        // Works on the present scale, so calls build on each other: 1.5 and then 2 give 3 times
        // the size, and undoing the 1.5 takes a factor of 1/1.5.
        transform.setLocalScale(transform.localScale() * factor);
    }
}

void UnitController::setAnimationTimeScale(float timeScale) {
    if (skeletonAnimation) {
        skeletonAnimation->setStateTimeScale(timeScale);
    }
}

void UnitController::HideAnimation() {
    m_bHideAnimation = true;
    if (skeletonAnimation) {
        skeletonAnimation->object().setActive(false);
    }
}

void UnitController::ShowAnimation() {
    m_bHideAnimation = false;
    if (skeletonAnimation) {
        skeletonAnimation->object().setActive(true);
    }
}

void UnitController::Hide() {
    looks::setForceHide(m_hideInFog.get(), true);
    // A killed unit's view keeps the state it has, so a hide that ends after the death does not
    // bring it back.
    if (m_unit != nullptr && !m_unit->m_bKilled && m_view) {
        m_view->setActive(false);
    }
}

void UnitController::Show() {
    looks::setForceHide(m_hideInFog.get(), false);
    if (m_unit != nullptr && !m_unit->m_bKilled && m_view) {
        m_view->setActive(true);
    }
}

void UnitController::UpdateHpSlider(float y) {
    // 0 stands for the unit's own height: at a height of 1.5 the health bar goes to 1.7 and a
    // shown strength bar to 1.65.
    const float base = y == 0 && m_unit != nullptr ? m_unit->m_unitBase->m_unitHeight.toFloat() : y;
    looks::placeBar(m_slider.get(), base + kHealthBarLift);
    if (m_sliderStrength && m_sliderStrength->active()) {
        looks::placeBar(m_sliderStrength.get(), base + kLowerBarLift);
    }
}

float UnitController::GetHpSliderY() const {
    return m_slider ? m_slider->transform().localPosition().y : 0;
}

glm::vec3 UnitController::aboveHpSlider(float x, float lift) const {
    const glm::vec3 onBar{x, GetHpSliderY() + lift, 0};
    const engine::Object* const canvas = m_slider ? m_slider->parent() : nullptr;
    if (canvas == nullptr || !m_view) {
        return onBar;
    }
    // The bar's height is local to the canvas, so the point goes through world space, which takes
    // in the canvas's turn and scale, before it is read in the view.
    return m_view->transform().toLocal(canvas->transform().toWorld(onBar));
}

void UnitController::bindFog(FogRule rule) {
    const FogTeams teams = fogTeamsOf(*m_unit, rule);
    m_fowu = looks::addFogRevealer(object(), m_unit->m_unitBase->m_unitVisionDistance.toFloat(), kFogInnerRadius,
                                   teams.revealer);
    m_hideInFog = looks::fogHiderOf(object());
    looks::setFogTeams(m_fowu.get(), m_hideInFog.get(), teams.revealer, teams.hide);
}

void UnitController::refreshFogTeams() {
    // The revealer's team is compared as the troop's number less one: troop 2 with team 1 changes
    // nothing, and a move to troop 3 sets both teams again.
    if (m_fowu && m_unit->troop().m_troopId != looks::revealerTeam(m_fowu.get()) + 1) {
        const FogTeams teams = fogTeamsOf(*m_unit, FogRule::Soldier);
        looks::setFogTeams(m_fowu.get(), m_hideInFog.get(), teams.revealer, teams.hide);
    }
}

void UnitController::applyBarLook(Side side, bool /*now*/) {
    looks::setBarFill(m_slider.get(), lookOf(side).barSprite);
}

void UnitController::applyMinimapLook(Side side, bool /*now*/) {
    looks::setMaterial(m_mrMiniMapBox.get(), lookOf(side).minimapMaterial);
}

void UnitController::adoptSkeleton(SkeletonAnimation& skeleton) {
    skeletonAnimation = &skeleton;
    skeleton.object().setLayer(layers::kUnits);
}

float UnitController::unitScale() const {
    return m_unit->m_unitBase->m_unitScale;
}

bool UnitController::startNewController(BattleUnitObject* target, SkillData* skillData) {
    // The assignment releases the held controller even when no new one comes, so after a false
    // return nothing is held.
    m_skillController = SkillController::createFor(skillData);
    if (!m_skillController) {
        return false;
    }
    m_skillController->Start(*this, transform(), target, skillData);
    return true;
}

void UnitController::startHeldController(BattleUnitObject* target, SkillData* skillData) {
    // Starts the same object again, so the caller must know that one is held.
    m_skillController->Start(*this, transform(), target, skillData);
}

void UnitController::dropController() {
    m_skillController.reset();
}

} // namespace kelvarra
