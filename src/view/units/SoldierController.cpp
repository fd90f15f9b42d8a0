/*
 * Shows a soldier whose figure loads in the background while skills may already start. A start
 * that comes too early is kept in m_cacheTarget and m_cacheSkillData and repeated by
 * OnAnimationLoaded. startSkill then picks the held controller, a new one or a plain animation,
 * and OnSkillEnd releases the controller. Bar and minimap mark do not need the figure, so they are
 * right from the start. On death the unit's object is hidden and a separate object plays the
 * burst.
 */
#include "view/units/SoldierController.h"

#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/skills/SkillData.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"
#include "math/UnitWidthUtils.h"
#include "view/Looks.h"
#include "view/skeleton/SkeletalAnimUtils.h"

namespace kelvarra {
namespace {

constexpr int kPuppeteerUnitId = 641;
constexpr float kMissingFigureGrace = 2;

} // namespace

void SoldierController::init() {
    DESC = m_unit->m_strUniqueId + ", player = " + std::to_string(m_unit->player().m_nPlayerId) +
           ", troop = " + std::to_string(m_unit->troop().m_troopId);
    bindFog(FogRule::Soldier);
}

void SoldierController::createAnimation() {
    const std::string& skin = m_unit->m_unitBase->m_unitSkin;
    m_holder = &engine::Object::create("Object", m_view.get());
    UpdateHpBar();
    const engine::Handle<SoldierController> self(this);
    SkeletalAnimUtils::CreateSkeletonAnimationAsync("Animation/Soldier/" + skin + "/", skin, m_view.get(),
                                                    [self](SkeletonAnimation& skeleton) {
                                                        // Here the controller itself may be gone;
                                                        // onSkeletonArrived checks the view and the holder.
                                                        // In each case the new skeleton has no place left
                                                        // and is destroyed.
                                                        if (!self) {
                                                            skeleton.object().destroy();
                                                            return;
                                                        }
                                                        self->onSkeletonArrived(skeleton);
                                                    });
    if (m_unit->m_unitBase->m_id == kPuppeteerUnitId && m_view) {
        if (engine::Object* const circle = SimpleLoader::InstantiateObject("Prefabs/view/PuppeterCircleView")) {
            circle->setParent(m_view.get(), engine::Keep::LocalPlace);
            circle->transform().setLocalPosition({0, 0.01F, 0});
        }
    }
}

void SoldierController::onSkeletonArrived(SkeletonAnimation& skeleton) {
    if (!m_view || !m_holder) {
        skeleton.object().destroy();
        return;
    }
    adoptSkeleton(skeleton);
    skeleton.object().setParent(m_holder.get(), engine::Keep::LocalPlace);
    const UnitBase& base = *m_unit->m_unitBase;
    // A little in front of the unit's centre, toward the camera.
    const Fix64 ahead = base.m_unitWidth * UnitWidthUtils::WidthScale(FixVector2(0, 270), base.m_unitType);
    skeleton.transform().setLocalPosition({0, 0, -ahead.toFloat()});
    skeleton.transform().setLocalEulerAngles({40, 0, 0});
    // Scales the figure, not the unit's transform as a building does.
    skeleton.transform().setLocalScale(glm::vec3(base.m_unitScale));
    skeleton.setCastsShadow(true);
    // Comes before OnAnimationLoaded, which may start a kept skill at once, so that skill already
    // plays in the right skin.
    UpdateSkin();
    OnAnimationLoaded();
}

void SoldierController::OnAnimationLoaded() {
    UnitController::OnAnimationLoaded();
    // Either pointer is enough to repeat the start. An early start that had neither is not
    // repeated.
    if (m_cacheTarget != nullptr || m_cacheSkillData != nullptr) {
        PlayAnimation({}, m_cacheTarget, m_cacheSkillData);
    }
}

void SoldierController::PlayAnimation(const std::string& name, BattleUnitObject* target, SkillData* skillData) {
    if (name.empty()) {
        startSkill(target, skillData);
        return;
    }
    // A named call plays nothing itself: it records the name for startSkill to play and drops the
    // controller that served the previous one. Repeating the same name keeps the controller.
    if (name != m_lastAnimationName) {
        dropController();
        m_lastAnimationName = name;
    }
}

void SoldierController::startSkill(BattleUnitObject* target, SkillData* skillData) {
    if (!skeletonAnimation) {
        m_cacheTarget = target;
        m_cacheSkillData = skillData;
        return;
    }
    // Cleared before anything starts, so a kept skill runs once.
    m_cacheTarget = nullptr;
    m_cacheSkillData = nullptr;
    // A controller still held, as when a skill starts before OnSkillEnd, is restarted without
    // looking at the new skill's record.
    if (m_skillController) {
        startHeldController(target, skillData);
        return;
    }
    const SkillControllerData* const record = skillData != nullptr && skillData->m_basicData->m_skillControllerData
                                                  ? &*skillData->m_basicData->m_skillControllerData
                                                  : nullptr;
    // A record with a ctrl tries that controller; one with just an animation, say "attack2", makes
    // it the current name. No record, or a controller that fails to start, falls through to the
    // name recorded last.
    if (record != nullptr && !record->ctrl.empty()) {
        if (startNewController(target, skillData)) {
            return;
        }
    } else if (record != nullptr && !record->animation.empty()) {
        dropController();
        m_lastAnimationName = record->animation;
    }
    playOnce(m_lastAnimationName);
}

void SoldierController::playOnce(const std::string& animation) {
    // Nothing has been named yet; the figure keeps its current animation.
    if (!animation.empty()) {
        skeletonAnimation->setAnimation(animation, false);
        skeletonAnimation->queue("stand", true);
    }
}

void SoldierController::OnSkillAttack(const std::vector<TargetObject>& targets) {
    if (m_skillController) {
        m_skillController->Attack(targets);
    }
}

void SoldierController::OnSkillEnd() {
    if (m_skillController) {
        m_skillController->End();
        m_skillController->Destroy();
        // Last, because End and Destroy are still called through m_skillController.
        dropController();
    }
}

void SoldierController::UpdateHpBar() {
    const Side now = side();
    applyBarLook(now, !GameData::g_bRplayMode && now != Side::Friendly);
    applyMinimapLook(now);
}

void SoldierController::UpdateSkin() {
    // Outside the figure test, so a change of side reaches bar and mark even while the figure is
    // loading.
    UpdateHpBar();
    if (skeletonAnimation) {
        skeletonAnimation->setSkin(lookOf(side()).skin);
    }
    refreshFogTeams();
}

void SoldierController::OnDie() {
    if (!skeletonAnimation) {
        return;
    }
    object().setActive(false);
    // Made apart from the unit, whose object has just been deactivated and would hide a child.
    engine::Object& burst = engine::Object::create("DieObject");
    // Gone even when the burst's figure never arrives.
    burst.destroy(UnitController::kDieBurstSeconds + kMissingFigureGrace);
    burst.transform().setPosition(m_view ? m_view->transform().position() : transform().position());
    // Copied, as is the handle below, because the callback may run after this controller is gone.
    const float scale = unitScale();
    const engine::Handle<engine::Object> holder(burst);
    SkeletalAnimUtils::CreateSkeletonAnimationAsync("Animation/Hits/die/", "die", &burst,
                                                    [holder, scale](SkeletonAnimation& die) {
                                                        if (!holder) {
                                                            die.object().destroy();
                                                            return;
                                                        }
                                                        die.object().setParent(holder.get(), engine::Keep::LocalPlace);
                                                        die.transform().setLocalPosition({});
                                                        die.transform().setLocalScale(glm::vec3(scale));
                                                        die.setAnimation("die1", false);
                                                        // Counted from the figure's arrival: one that comes
                                                        // after 0.5 seconds ends 1.5 seconds before the
                                                        // fallback deadline set above.
                                                        holder->destroy(UnitController::kDieBurstSeconds);
                                                    });
}

} // namespace kelvarra
