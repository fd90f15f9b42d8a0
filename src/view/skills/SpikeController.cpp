/*
 * Raises a row of spikes from the tower toward its target. The first start with a skeleton makes a
 * holder under the unit and the spikes from one loaded asset, and later starts reuse them. Placing
 * spreads them over the attack range, whatever the target's distance, and sets them on the ground
 * by raycast.
 */
#include "battle/skills/SkillData.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/world/Object.h"
#include "view/Layers.h"
#include "view/skeleton/SkeletalAnimUtils.h"
#include "view/skills/AttackControllers.h"
#include "view/units/UnitController.h"

#include <glm/geometric.hpp>

namespace kelvarra {
namespace {

/// Only the ground, layer 9.
constexpr engine::LayerMask kGroundMask = layers::kGroundMask;
// The ray starts 5 above a spike's point on the line and is 10 long, so it finds ground up to 5
// above or below that point.
constexpr float kRayLift = 5;
constexpr float kRayLength = 10;

} // namespace

void BunkerTowerAttackController::Start(UnitController& unitController, engine::Transform& transform,
                                        BattleUnitObject* target, SkillData* skillData) {
    SkillController::Start(unitController, transform, target, skillData);
    if (!m_skeletonAnimation) {
        return;
    }
    m_skeletonAnimation->setAnimation("attack1", false);
    if (!m_holderObject) {
        engine::Object& holder = engine::Object::create("dici", &transform.object());
        holder.transform().setLocalPosition({});
        // Stored before the asset loads, so a failed load isn't repeated at the next start;
        // placeSpikes then skips the empty handles.
        m_holderObject = holder;
        if (const SkeletonAssets data = SkeletalAnimUtils::LoadSkeleton("Animation/Bullets/dici/", "dici")) {
            for (auto& spike : m_skeletonAnimations) {
                SkeletonAnimation& made = SkeletalAnimUtils::CreateSkeletonAnimation(data, "dici");
                made.object().setParent(&holder, engine::Keep::LocalPlace);
                made.setCastsShadow(false);
                spike = made;
            }
        }
    }
    // placeSpikes reads both through the members without testing them.
    if (target != nullptr && skillData != nullptr) {
        placeSpikes();
    }
}

void BunkerTowerAttackController::placeSpikes() {
    const glm::vec3 origin = m_transform->position();
    const float reach = m_skillData->m_fixAttackDistance.toFloat();
    const glm::vec3 toTarget = m_target->m_fixv3LogicPosition.ToVector3() - origin;
    // A target exactly at the origin has no direction, and normalizing a zero vector would divide
    // by zero. The spikes then gather at the origin.
    const glm::vec3 direction = glm::length(toTarget) > 0 ? glm::normalize(toTarget) : glm::vec3(0);
    for (int k = 1; k <= kSpikes; ++k) {
        const engine::Handle<SkeletonAnimation>& spike = m_skeletonAnimations[static_cast<std::size_t>(k - 1)];
        if (!spike) {
            continue;
        }
        // With a range of 12 the spikes stand at 2, 4, 6, 8, 10 and 12.
        const glm::vec3 offset = direction * static_cast<float>(k) * (reach / kSpikes);
        const engine::Ray down{origin + offset + glm::vec3(0, kRayLift, 0), {0, -1, 0}};
        const auto hit = engine::physics().raycast(down, kRayLength, kGroundMask);
        // Made relative to the unit, as the position is local: ground at 1.5 under a unit at 1
        // gives 0.5. Without a hit the spike keeps the line's height.
        const float y = hit ? hit->point.y - origin.y : offset.y;
        spike->transform().setLocalPosition({offset.x, y, offset.z});
        spike->setAnimation("attack" + std::to_string(k), false);
        // Comes after the placing, because the order is taken from the new world z.
        spike->setSortingOrder(UnitController::sortingOrderAt(spike->transform().position().z));
    }
}

} // namespace kelvarra
