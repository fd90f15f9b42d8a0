/*
 * Extends the soldier's view with a larger minimap mark, a shadow in the side's colour, a strength
 * bar and a fade. OnDie plays "die" on the hero's own figure, without the soldier's separate
 * burst. The fade is a second step: DoOneThing switches it on, and OnUpdate carries it out.
 */
#include "battle/units/UnitHero.h"
#include "engine/core/Engine.h"
#include "engine/world/Object.h"
#include "view/Looks.h"
#include "view/units/SoldierController.h"

namespace kelvarra {
namespace {

constexpr float kHeroMarkScale = 1.6F;
constexpr float kFadeFactor = 0.8F;

} // namespace

void HeroController::init() {
    SoldierController::init();
    looks::setMarkScale(m_mrMiniMapBox.get(), kHeroMarkScale);
    engine::Object& shadow = engine::Object::create("Shadow", m_view.get());
    looks::addSprite(shadow, isFriendly(m_unit->troop()) ? "Images/battle/shadow_blue" : "Images/battle/shadow_red",
                     true);
    shadow.transform().setLocalPosition({0, 0.01F, 0});
    shadow.transform().setLocalEulerAngles({90, 0, 0});
}

void HeroController::OnUpdate() {
    const auto* const hero = dynamic_cast<const UnitHero*>(m_unit);
    if (hero != nullptr && hero->m_bEnableStrength) {
        // Strength is shown as a share of 100, so 45 fills 0.45 of the bar.
        looks::setBarValue(m_sliderStrength.get(), static_cast<float>(hero->m_strength) / 100.0F);
    }
    if (!m_bFade || m_fAlpha <= 0) {
        return;
    }
    if (m_fTime < 1) {
        m_fTime += engine::frameTime().delta();
        return;
    }
    // Once m_fTime has reached 1, each frame keeps 80 percent: an alpha of 1 becomes 0.8, 0.64,
    // 0.512. The step ignores frame time, so a higher frame rate fades faster.
    m_fAlpha *= kFadeFactor;
    skeletonAnimation->setAlpha(m_fAlpha);
}

void HeroController::OnDie() {
    if (skeletonAnimation) {
        skeletonAnimation->setAnimation("die", false);
    }
}

void HeroController::DoOneThing() {
    m_bFade = true;
    if (skeletonAnimation) {
        skeletonAnimation->setCastsShadow(false);
    }
}

} // namespace kelvarra
