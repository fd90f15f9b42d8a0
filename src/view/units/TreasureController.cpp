/*
 * Shows a chest with little upkeep: the figure is loaded in the background and placed once on
 * arrival, and the per-frame step does nothing to it. The base start asks for the load before it
 * runs `init`, so whatever needs the figure belongs in the arrival step or checks for it first.
 * The chest's death plays the opening once.
 */
#include "view/units/TreasureController.h"

#include "battle/players/Troop.h"
#include "battle/players/TroopManager.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"
#include "view/Looks.h"
#include "view/skeleton/SkeletalAnimUtils.h"

namespace kelvarra {
namespace {

/// The chest that stands on a shadow of its own.
constexpr int kShadowedChestId = 4004;

} // namespace

void TreasureController::init() {
    setBarShown(m_slider.get(), false);
    bindFog(FogRule::TreasureAndTower);
}

void TreasureController::createAnimation() {
    const std::string& skin = m_unit->m_unitBase->m_unitSkin;
    const engine::Handle<TreasureController> self(this);
    SkeletalAnimUtils::CreateSkeletonAnimationAsync("Animation/Treasure/" + skin + "/", skin, m_view.get(),
                                                    [self](SkeletonAnimation& skeleton) {
                                                        // The load can outlive the chest or its view; the
                                                        // late figure then has nowhere to stand and is
                                                        // destroyed.
                                                        if (!self || !self->m_view) {
                                                            skeleton.object().destroy();
                                                            return;
                                                        }
                                                        self->onSkeletonArrived(skeleton);
                                                    });
}

void TreasureController::onSkeletonArrived(SkeletonAnimation& skeleton) {
    // Kept first, since `UpdateSkin` below does nothing without a figure.
    adoptSkeleton(skeleton);
    engine::Transform& place = skeleton.transform();
    skeleton.object().setParent(m_view.get(), engine::Keep::LocalPlace);
    place.setLocalPosition({0, 0.1F, 0});
    place.setLocalEulerAngles({40, 0, 0});
    skeleton.setAnimation("stand", true);
    place.setLocalScale(glm::vec3(unitScale()));
    skeleton.setCastsShadow(false);
    if (m_unit->m_unitBase->m_id == kShadowedChestId) {
        engine::Object& shadow = engine::Object::create("shadow", m_view.get());
        shadow.transform().setLocalPosition({0, 0.05F, 0});
        shadow.transform().setLocalEulerAngles({90, 0, 0});
        shadow.transform().setLocalScale(glm::vec3(0.4F));
        looks::addSprite(shadow, "Images/shadow", false);
        // This enlarges figure and shadow together, so the shadow ends at 0.4 * 1.1 = 0.44 of its
        // own size.
        m_view->transform().setLocalScale(glm::vec3(1.1F));
    }
    // Set here alone, as no per-frame step renews it: a depth of 2.5 gives -2500.
    skeleton.setSortingOrder(sortingOrderAt(transform().position().z));
    UpdateSkin();
}

void TreasureController::UpdateSkin() {
    if (skeletonAnimation && m_unit->troop().m_troopId == TroopManager::TreasureTroopId) {
        applyMinimapLook(Side::Treasure);
    }
}

void TreasureController::OnDie() {
    if (skeletonAnimation) {
        skeletonAnimation->setAnimation("open", false);
    }
}

} // namespace kelvarra
