/*
 * Drives poses that must follow the skill's timing. The ice element and the wolf subscribe to the
 * skeleton's events at the start, react to its "loop" marks during the wind-up, and unsubscribe at
 * the hit moment before they play the remaining section. The puppet kind moves a holder object out
 * and back with tweens, and hides it when the puppet's animation completes.
 */
#include "battle/skills/SkillData.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Object.h"
#include "view/hooks/Tether.h"
#include "view/skeleton/SkeletalAnimUtils.h"
#include "view/skills/AttackControllers.h"
#include "view/units/UnitController.h"

namespace kelvarra {
namespace {

/// The wolf's wind-up, which repeats until the bite, and where the bite begins.
constexpr float kWindUpStart = 0.264F;
constexpr float kBiteStart = 0.957F;
constexpr float kTetherRefresh = 0.05F;

} // namespace

void IceElementAttackController::Start(UnitController& unitController, engine::Transform& transform,
                                       BattleUnitObject* target, SkillData* skillData) {
    SkillController::Start(unitController, transform, target, skillData);
    if (!m_skeletonAnimation) {
        return;
    }
    m_skeletonAnimation->setAnimation("attack1", true);
    // Start can run again on the same controller. Without this, a second subscription would join
    // the first and each mark would be handled twice.
    stopListening();
    m_listener = m_skeletonAnimation->events.add([this](const std::string& name, int value) { onEvent(name, value); });
}

void IceElementAttackController::onEvent(const std::string& name, int value) {
    if (name != "loop" || !m_skeletonAnimation) {
        return;
    }
    // Apart from their initial 0, the three times have no source in this class but this call, and
    // Attack takes its window from two of them.
    followLoopMark(*m_skeletonAnimation, value, m_fStartTime, m_fEndTime, m_fLoopTime);
}

void IceElementAttackController::Attack(const std::vector<TargetObject>& /*targets*/) {
    if (!m_skeletonAnimation) {
        return;
    }
    // Must come before the animation is set again, or a mark met during the final section would
    // still reach onEvent.
    stopListening();
    m_skeletonAnimation->setAnimation("attack1", false);
    m_skeletonAnimation->setAnimationWindow(m_fLoopTime, m_fEndTime);
}

void IceElementAttackController::stopListening() {
    // An id of 0 stands for no subscription, so a second call, such as the destructor's after
    // Attack, removes nothing. The callback captures this, which is why the destructor has to come
    // through here.
    if (m_skeletonAnimation && m_listener != 0) {
        m_skeletonAnimation->events.remove(m_listener);
    }
    m_listener = 0;
}

void WolfAttackController::Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
                                 SkillData* skillData) {
    SkillController::Start(unitController, transform, target, skillData);
    if (!m_skeletonAnimation) {
        return;
    }
    SkeletonAnimation& skeleton = *m_skeletonAnimation;
    // The data is swapped first, so that "skill0" and its end time below are taken from the wolf's
    // new skeleton.
    skeleton.replaceData("Animation/Soldier/Wolf_plus/", "Wolf_plus");
    skeleton.setAnimation("skill0", false);
    // Read while the animation still has its full length, before onEvent narrows the window.
    // Attack needs this value as the end of the bite.
    m_fAnimationEnd = skeleton.animationEnd();
    stopListening();
    m_listener = skeleton.events.add([this](const std::string& name, int value) { onEvent(name, value); });
}

void WolfAttackController::stopListening() {
    if (m_skeletonAnimation && m_listener != 0) {
        m_skeletonAnimation->events.remove(m_listener);
    }
    m_listener = 0;
}

void WolfAttackController::onEvent(const std::string& name, int /*value*/) {
    if (name == "loop" && m_skeletonAnimation) {
        // The animation isn't set to loop; a repeat comes from the mark arriving again. The window
        // runs from 0.264 to 0.957, a span of 0.693.
        m_skeletonAnimation->setAnimation("skill0", false);
        m_skeletonAnimation->setAnimationWindow(kWindUpStart, kBiteStart);
    }
}

void WolfAttackController::Attack(const std::vector<TargetObject>& /*targets*/) {
    if (!m_skeletonAnimation) {
        return;
    }
    // Keeps Update from forcing the bite again on the following frames.
    m_bAttacked = true;
    // A "loop" mark heard after this point would send the wolf back into its wind-up window.
    stopListening();
    m_skeletonAnimation->setAnimation("skill0", false);
    m_skeletonAnimation->setAnimationWindow(kBiteStart, m_fAnimationEnd);
}

void WolfAttackController::Update(float /*dt*/) {
    // A bite whose moment never comes is forced once the skill has less than a second left.
    if (!m_bAttacked && m_skillData != nullptr &&
        m_skillData->m_fixAccumilatedTime > m_skillData->m_fixTotalTime - Fix64::One) {
        // With a total time of 3 this happens once the accumulated time exceeds 2. A total of 0.8
        // puts the limit at −0.2, so the bite comes at the first update. The empty list is enough,
        // because Attack ignores its targets here.
        Attack({});
    }
}

void PuppeterAttackController::Start(UnitController& unitController, engine::Transform& transform,
                                     BattleUnitObject* target, SkillData* skillData) {
    SkillController::Start(unitController, transform, target, skillData);
    if (!m_skeletonAnimation) {
        return;
    }
    m_skeletonAnimation->setAnimation("attack1", false);
    if (!m_holderObject) {
        makePuppet();
    }
    // The completion callback hid the holder and the line after the previous throw, so both are
    // shown again before the puppet is reused.
    m_holderObject->setActive(true);
    auto* const tether = dynamic_cast<Tether*>(m_lineView.get());
    if (tether != nullptr) {
        tether->setShown(true);
        tether->setEnd(m_holderObject->transform());
    }
    if (m_skeletonAnimationJiaren) {
        m_skeletonAnimationJiaren->setAnimation("attack1", false);
        m_skeletonAnimationJiaren->setSkin(m_skeletonAnimation->skin());
        m_skeletonAnimationJiaren->setScaleX(m_skeletonAnimation->scaleX());
    }
    if (target != nullptr && target->m_viewObject) {
        const glm::vec3 aim{target->m_fixv3LogicPosition.x.toFloat(), target->m_viewObject->transform().position().y,
                            target->m_fixv3LogicPosition.z.toFloat()};
        // The holder is a child of the unit and moves in local space, so the aim is made relative
        // to the unit: a target at x 5 and a unit at x 2 give 3.
        MoveTo(aim - transform.position());
    }
}

void PuppeterAttackController::makePuppet() {
    engine::Object& holder = engine::Object::create("jiaren", &m_transform->object());
    holder.transform().setLocalPosition({});
    holder.transform().setLocalScale(m_skeletonAnimation->transform().localScale());
    m_holderObject = holder;
    // If the type isn't registered, m_lineView stays empty and the puppet is thrown without a
    // line.
    if (const engine::Type* const type = engine::Type::named(Tether::kTetherType)) {
        engine::Component& line = m_transform->object().addComponent(*type);
        if (auto* const tether = dynamic_cast<Tether*>(&line)) {
            tether->setRefreshInterval(kTetherRefresh);
            tether->setStart(*m_transform, 0.3F);
            tether->setLook(0.1F, 0.2F, "Materials/PuppeterLineMaterial.mat");
            m_lineView = line;
        }
    }
    if (SkeletonAnimation* const puppet =
            SkeletalAnimUtils::CreateSkeletonAnimation("Animation/Bullets/jiaren/", "jiaren")) {
        puppet->object().setParent(&holder, engine::Keep::LocalPlace);
        puppet->transform().setLocalPosition({});
        puppet->transform().setLocalEulerAngles({40, 0, 0});
        puppet->setCastsShadow(false);
        puppet->setTimeScale(unit().m_fixAttackSpeed.toFloat());
        // Captures copies of the two handles and not this, because the puppet can finish after the
        // controller is gone. For the same reason hide is static.
        puppet->completed.add([holder = m_holderObject, line = m_lineView] { hide(holder, line); });
        m_skeletonAnimationJiaren = puppet;
    }
}

void PuppeterAttackController::MoveTo(const glm::vec3& point) {
    if (!m_holderObject) {
        return;
    }
    // The attack speed is read as each step is made, which is all at once.
    const auto step = [this] { return 0.5F / unit().m_fixAttackSpeed.toFloat(); };
    // At an attack speed of 2 each step takes 0.25, so the way out, the pause and the way back
    // take 0.75 together. The speed is a divisor and must not be 0.
    auto& tweens = engine::service<engine::Tweens>();
    engine::Transform& holder = m_holderObject->transform();
    const engine::TweenHandle out = tweens.localMove(holder, point, step());
    out->setEase(engine::Ease::Linear);
    const float pause = step();
    // The local origin is the unit's own place, so the puppet ends where it began.
    const engine::TweenHandle back = tweens.localMove(holder, {}, step());
    tweens.sequence(m_holderObject.get())->append(out).appendInterval(pause).append(back);
}

void PuppeterAttackController::hide(const engine::Handle<engine::Object>& holder,
                                    const engine::Handle<engine::Component>& line) {
    // Either object may be gone by the time the animation completes, so the two are tested
    // separately.
    if (holder) {
        holder->setActive(false);
    }
    if (auto* const tether = dynamic_cast<Tether*>(line.get())) {
        tether->setShown(false);
    }
}

} // namespace kelvarra
