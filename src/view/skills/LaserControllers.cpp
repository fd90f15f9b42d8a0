/*
 * Shows beams that run from a unit to its targets. The tower's laser is made once, hangs under the
 * unit and is aimed again at each start. The healer makes a fresh beam per target at each hit
 * moment, and those beams expire by themselves.
 */
#include "app/services/SimpleLoader.h"
#include "battle/skills/SkillData.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"
#include "view/hooks/Laser.h"
#include "view/skills/AttackControllers.h"
#include "view/units/UnitController.h"

namespace kelvarra {
namespace {

/// A heal beam reaches any distance, and lasts half a second.
constexpr float kHealBeamReach = 999;
constexpr float kHealBeamSeconds = 0.5F;

engine::Component* findLaser(engine::Object& object) {
    // The cast passes null through, so a prefab without a Laser gives null and the callers skip
    // the aiming.
    return dynamic_cast<engine::Component*>(object.getComponentInChildren<Laser>(engine::Search::InactiveToo));
}

} // namespace

void BartizanAttackController::Start(UnitController& unitController, engine::Transform& transform,
                                     BattleUnitObject* target, SkillData* skillData) {
    SkillController::Start(unitController, transform, target, skillData);
    // A pose that already loops is left alone, so repeated starts don't throw it back to its first
    // frame.
    if (m_skeletonAnimation && m_skeletonAnimation->currentAnimation() != "attack1") {
        m_skeletonAnimation->setAnimation("attack1", true);
    }
    if (!m_laserObject) {
        m_laserObject = SimpleLoader::InstantiateObject("Prefabs/Bullets/bantizan_attack");
        if (m_laserObject) {
            m_laserObject->setParent(&transform.object(), engine::Keep::LocalPlace);
            m_laserObject->transform().setLocalPosition({0, 1.2F, 0});
            LaserScript = findLaser(*m_laserObject);
        }
    }
    auto* const laser = dynamic_cast<Laser*>(LaserScript.get());
    if (laser != nullptr && target != nullptr && skillData != nullptr) {
        // The target's width extends the reach: a range of 5 and a width of 1 give 6.
        laser->aim(&unit(), *target, (skillData->m_fixAttackDistance + target->m_unitBase->m_unitWidth).toFloat());
    }
}

void DHJSAttackController::Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
                                 SkillData* skillData) {
    SkillController::Start(unitController, transform, target, skillData);
    if (m_skeletonAnimation) {
        m_skeletonAnimation->setAnimation("attack1", false);
    }
}

void DHJSAttackController::Attack(const std::vector<TargetObject>& targets) {
    if (!m_skeletonAnimation || !m_transform) {
        return;
    }
    for (const TargetObject& each : targets) {
        BattleUnitObject* const healed = each.m_target;
        // A target that is dead, or whose view is gone or has no hit point, is passed over without
        // ending the loop for the rest.
        if (healed == nullptr || healed->m_bKilled || !healed->m_viewController ||
            !healed->m_viewController->hasHitPoint()) {
            continue;
        }
        engine::Object* const beam = SimpleLoader::InstantiateObject("Prefabs/Bullets/medicine_attack");
        if (beam == nullptr) {
            continue;
        }
        beam->setParent(&m_transform->object(), engine::Keep::LocalPlace);
        beam->transform().setLocalPosition({facing() * 0.2F, 0.5F, 0});
        if (auto* const laser = dynamic_cast<Laser*>(findLaser(*beam))) {
            laser->aim(nullptr, *healed, kHealBeamReach);
        }
        m_listLaser.emplace_back(beam);
        beam->destroy(kHealBeamSeconds);
    }
}

void DHJSAttackController::End() {
    // Only the handles are dropped here. A beam made just before the end still lives out its half
    // second, because its removal was scheduled when it was made.
    m_listLaser.clear();
}

} // namespace kelvarra
