/*
 * Drives an effect object in place of a figure. setUpEffect takes a parked effect from the pool or
 * instantiates one, adoptEffect fits either to the unit, and OnDie offers it back. m_skinFile is
 * the pool's key both times, so it must not change in between. A skill start goes to a skill
 * controller if there is one and otherwise plays the effect through EffectLoop.
 */
#include "view/units/MagicController.h"

#include "app/services/GameUtility.h"
#include "app/services/SimpleLoader.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/core/Engine.h"
#include "engine/world/Object.h"
#include "view/Layers.h"
#include "view/Looks.h"
#include "view/hooks/EffectAnimation.h"
#include "view/hooks/MagicEffectPool.h"
#include "view/hooks/SizedEffect.h"
#include "view/units/VisibleTrigger.h"

namespace kelvarra {
namespace {

MagicEffectPool* pool() {
    // Looked up on each call and null when no such service is registered, so callers test it
    // first.
    return engine::Engine::current().findService<MagicEffectPool>();
}

} // namespace

void MagicController::init() {
    setBarShown(m_slider.get(), false);
    setBarShown(m_sliderDuration.get(), false);
}

void MagicController::createAnimation() {
    startRoutine(setUpEffect());
}

engine::Routine MagicController::setUpEffect() {
    co_await engine::nextFrame();
    const std::string& skin = m_unit->m_unitBase->m_unitSkin;
    // A unit without a skin gets no effect, and OnDie then has nothing to park.
    if (skin.empty()) {
        co_return;
    }
    m_skinFile = "Prefabs/Magic/" + skin;
    if (engine::Object* const parked = pool() != nullptr ? pool()->GetCachedMagic(m_skinFile) : nullptr) {
        adoptEffect(*parked, true);
    } else if (engine::Object* const made = SimpleLoader::InstantiateObject(m_skinFile)) {
        adoptEffect(*made, false);
    }
}

void MagicController::adoptEffect(engine::Object& effect, bool fromPool) {
    // Layer and sounds are restored for a pooled effect alone; a new instance has them from its
    // template.
    if (fromPool) {
        GameUtility::SetLayer(effect, layers::kUnits);
    }
    effect.setParent(m_view ? m_view.get() : &object(), engine::Keep::LocalPlace);
    effect.transform().setLocalPosition({0, 0.01F, 0});
    effect.transform().setLocalScale(glm::vec3(1));
    m_modify = effect.getComponent<SizedEffect>();
    if (m_modify != nullptr) {
        m_modify->SetSize(m_unit->m_fixAttackDistance.toFloat());
    }
    VisibleTrigger* const trigger = effect.getComponent<VisibleTrigger>();
    // A pooled effect already carries the trigger from its first adoption, so that one is reused
    // and not doubled.
    vt = trigger != nullptr ? trigger : &effect.addComponent<VisibleTrigger>();
    Animation = effect;
    if (auto* const animation = effect.getComponent<EffectAnimation>()) {
        animation->Play();
    }
    if (fromPool) {
        looks::unmuteSounds(effect);
    }
}

void MagicController::PlayAnimation(const std::string& /*name*/, BattleUnitObject* target, SkillData* skillData) {
    // Later starts use the held controller or replay the effect; they never create a controller.
    // That chance exists in the first call alone, and is spent even if its skillData is null.
    if (m_bInited) {
        if (m_skillController) {
            startHeldController(target, skillData);
        } else {
            startRoutine(EffectLoop());
        }
        return;
    }
    m_bInited = true;
    bool started = false;
    if (skillData != nullptr) {
        if (m_skillController) {
            startHeldController(target, skillData);
            started = true;
        } else {
            started = startNewController(target, skillData);
        }
    }
    // Covers both a missing skillData and a controller that could not be started, so the magic
    // still shows its plain effect.
    if (!started) {
        startRoutine(EffectLoop());
    }
}

engine::Routine MagicController::EffectLoop() {
    // A skill can start before setUpEffect has run, or after the effect was parked; then nothing
    // plays.
    if (m_modify != nullptr && Animation) {
        m_modify->Play();
    }
    co_return;
}

void MagicController::PlayEffect() {
    startRoutine(EffectLoop());
}

void MagicController::OnSkillAttack(const std::vector<TargetObject>& targets) {
    if (m_skillController) {
        m_skillController->Attack(targets);
    }
}

void MagicController::OnSkillEnd() {
    if (m_skillController) {
        m_skillController->End();
    }
}

void MagicController::UpdateSkin() {
    applyMinimapLook(isFriendly(m_unit->troop()) ? Side::Friendly : Side::Enemy, true);
}

void MagicController::OnDie() {
    if (Animation && pool() != nullptr) {
        pool()->CacheMagic(m_skinFile, *Animation);
        // An effect no longer below this object has been taken by the pool. The pointers are
        // cleared before UnitController::OnDie, so the view's own end cannot reach an effect
        // another magic may use next. If it is still below, it stays with the view.
        if (Animation && !Animation->isWithin(object())) {
            // Parked: no longer this view's.
            Animation = nullptr;
            m_modify = nullptr;
            vt = nullptr;
        }
    }
    UnitController::OnDie();
}

} // namespace kelvarra
