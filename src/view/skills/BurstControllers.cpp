/*
 * Plays attack poses together with a particle effect. The four burst kinds differ only in the
 * constant row they hand to the shared base, which makes the effect object at the first start,
 * replays it at later ones and gives it up in Destroy. The dwarf's blast is instead instantiated
 * at each start, and goes away at End or after a delay taken from the skill's data.
 */
#include "app/services/SimpleLoader.h"
#include "battle/skills/SkillData.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"
#include "view/Looks.h"
#include "view/hooks/SizedEffect.h"
#include "view/skills/AttackControllers.h"
#include "view/units/UnitController.h"

namespace kelvarra {
namespace {

// The base keeps a reference to its row and not a copy, so a row must outlive the controllers that
// use it.
constexpr BurstAttackController::Look kDoom{"skill2", "Prefabs/Magic/DoomSkill0", false, false};
constexpr BurstAttackController::Look kSDT{"attack1", "Prefabs/Magic/sdt", true, false};
constexpr BurstAttackController::Look kSkeletonMage{"skill0", "Prefabs/Magic/SkeletonMageSkill0", true, false};
constexpr BurstAttackController::Look kSoulTower{"attack1", "Prefabs/Magic/SoulTowerAttack", false, true};

} // namespace

DoomAttackController::DoomAttackController() : BurstAttackController(kDoom) {}
SDTAttackController::SDTAttackController() : BurstAttackController(kSDT) {}
SkeletonMageAttackController::SkeletonMageAttackController() : BurstAttackController(kSkeletonMage) {}
SoulTowerAttackController::SoulTowerAttackController() : BurstAttackController(kSoulTower) {}

void BurstAttackController::Start(UnitController& unitController, engine::Transform& transform,
                                  BattleUnitObject* target, SkillData* skillData) {
    SkillController::Start(unitController, transform, target, skillData);
    // Checked before the pose changes, so a look that belongs under a missing view starts nothing
    // at all.
    if (!m_skeletonAnimation || (m_look.underView && unitController.View() == nullptr)) {
        return;
    }
    m_skeletonAnimation->setAnimation(m_look.animation, false);
    m_skeletonAnimation->queue("stand", true);
    // Read before makeEffect fills the handle, because the placing below must know whether the
    // object is new. A failed creation leaves the handle empty, and the next start tries again.
    const bool first = !m_effectObject;
    if (first && !makeEffect()) {
        return;
    }
    if (m_look.underView) {
        if (first) {
            m_effectObject->setParent(unitController.View(), engine::Keep::LocalPlace);
            m_effectObject->transform().setLocalPosition({});
        }
    } else if (first || m_look.followsUnit) {
        // With kDoom the burst stays where the first start put it; with kSDT it moves to the unit
        // at each start.
        m_effectObject->transform().setPosition(transform.position());
    }
    looks::playParticles(m_psFire.get());
}

bool BurstAttackController::makeEffect() {
    m_effectObject = SimpleLoader::InstantiateObject(m_look.effect);
    if (!m_effectObject) {
        return false;
    }
    m_psFire = looks::particlesOf(*m_effectObject);
    // Held still until it has its size and place; Start plays it after both.
    looks::stopParticles(m_psFire.get());
    if (auto* const sized = m_effectObject->getComponentInChildren<SizedEffect>(engine::Search::InactiveToo)) {
        sized->SetSize(unit().m_fixAttackDistance.toFloat());
    }
    return true;
}

void BurstAttackController::Destroy() {
    if (m_effectObject) {
        m_effectObject->destroy();
    }
    m_effectObject = nullptr;
    SkillController::Destroy();
}

void DwarfAttackController::Start(UnitController& unitController, engine::Transform& transform,
                                  BattleUnitObject* target, SkillData* skillData) {
    SkillController::Start(unitController, transform, target, skillData);
    if (!m_skeletonAnimation) {
        return;
    }
    m_skeletonAnimation->setAnimation("attack1", false);
    m_skeletonAnimation->queue("stand", true);
    effectPlayer = SimpleLoader::InstantiateObject("Prefabs/Magic/DwarfAttack");
    if (!effectPlayer) {
        return;
    }
    engine::Transform& place = effectPlayer->transform();
    place.setPosition(transform.position());
    if (target != nullptr && target->m_viewObject) {
        // Aimed from the unit's own position. The offset at the end of the method comes later and
        // leaves this angle as it is.
        place.lookAt(target->m_viewObject->transform().position());
    }
    engine::Component* const particles = looks::particlesOf(*effectPlayer);
    looks::stopParticles(particles);
    if (skillData != nullptr) {
        // Also removes a blast whose handle a later start has overwritten, which End can no longer
        // reach.
        effectPlayer->destroy(skillData->m_basicData->m_skillTotalFrames.toFloat());
    }
    looks::playParticles(particles);
    // The offset follows the facing: at −1 it is (−0.35, −0.23, 0).
    place.setPosition(transform.position() + glm::vec3(facing() * 0.35F, -0.23F, 0));
}

void DwarfAttackController::End() {
    if (effectPlayer) {
        effectPlayer->destroy();
    }
}

} // namespace kelvarra
