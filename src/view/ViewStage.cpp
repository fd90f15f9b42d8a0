/*
 * Builds the visible side of a battle behind the `BattleStage` interface. For a unit it
 * instantiates the template, adds the controller that fits the unit's card type and, for some
 * kinds, a `BuffController`, then binds the controller to the unit. Bullets, tips, floating
 * animations and buff visuals are passed on to their own classes. The stage itself holds no state,
 * so what it makes is kept by the units, the buffs and those classes.
 */
#include "view/ViewStage.h"

#include "battle/KnownIds.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/render/SpriteVisual.h"
#include "engine/world/Object.h"
#include "view/EffectServices.h"
#include "view/TemplateFactory.h"
#include "view/buffs/BuffController.h"
#include "view/buffs/BuffView.h"
#include "view/bullets/BulletController.h"
#include "view/feedback/FloatAnimation.h"
#include "view/feedback/FloatTextUtils.h"
#include "view/units/ArsenalTowerController.h"
#include "view/units/BuildingController.h"
#include "view/units/MagicController.h"
#include "view/units/SoldierController.h"
#include "view/units/TreasureController.h"

#include <glm/common.hpp>

namespace kelvarra {
namespace {

/// The view of the unit's kind, and whether buffs show on it.
UnitController* addViewOfKind(engine::Object& object, const BattleUnitObject& unit, bool& showsBuffs) {
    // Stays true through the first switch, whose kinds return from inside it. A kind that falls
    // out of it reaches the second switch with false, so a soldier gets a buff row and a treasure
    // does not.
    showsBuffs = true;
    switch (unit.m_type) {
    case CardType::Soldier:
        return &object.addComponent<SoldierController>();
    case CardType::Building:
        // The crystal is a building by type and is told apart only by its id, so this test must
        // come before the general building view.
        if (unit.m_unitBase->m_id == kCrystalUnitId) {
            return &object.addComponent<CrystalController>();
        }
        return &object.addComponent<BuildingController>();
    case CardType::Hero:
        return &object.addComponent<HeroController>();
    default:
        break;
    }
    showsBuffs = false;
    switch (unit.m_type) {
    case CardType::Magic:
        return &object.addComponent<MagicController>();
    case CardType::Treasure:
        return &object.addComponent<TreasureController>();
    case CardType::ArsenalTower:
        return &object.addComponent<ArsenalTowerController>();
    default:
        return nullptr;
    }
}

} // namespace

UnitView* ViewStage::createUnitView(const std::string& path, BattleUnitObject& unit) {
    // The factory also stores the new object in the unit, before any controller is added to it.
    engine::Object* const object = TemplateFactory::create(path, unit, nullptr);
    UnitController* view = nullptr;
    if (object != nullptr) {
        object->setName(unit.m_unitBase->m_unitName);
        bool showsBuffs = false;
        view = addViewOfKind(*object, unit, showsBuffs);
        if (showsBuffs) {
            // The controller reads the unit's lists each frame through this pointer, and does
            // nothing while it is null.
            object->addComponent<BuffController>().m_unit = &unit;
        }
    }
    // Reached when the template is missing or when the unit's type has no controller here.
    if (view == nullptr) {
        // Nothing listens to this unit's skills.
        return BattleStage::createUnitView(path, unit);
    }
    view->setUnit(unit);
    return view;
}

BulletView* ViewStage::CreateBullet(const std::string& path, BulletObject& bullet, BulletView* existing) {
    return BulletController::Create(path, bullet, existing);
}

void ViewStage::ShowImageTips(const std::string& imagePath) {
    FloatTextUtils::ShowImageTips(imagePath);
}

void ViewStage::showFloatAnimation(const std::string& animation, const std::string& skin, BattleUnitObject& unit) {
    // An empty name means that there is no animation to show.
    if (!animation.empty()) {
        FloatAnimationUtils::ShowOver(animation, skin, unit);
    }
}

void ViewStage::setSpriteColor(engine::Object& object, const glm::vec3& rgb) {
    if (auto* const sprite = object.getComponent<engine::SpriteVisual>()) {
        // Alpha is set to 1, so a sprite that was partly transparent becomes opaque.
        sprite->color = {rgb.r, rgb.g, rgb.b, 1};
    }
}

BattleStage::Bounds ViewStage::drawnBounds(engine::Object& object) {
    std::optional<engine::Bounds> all;
    for (const engine::Visual* visual : object.getComponentsInChildren<engine::Visual>(engine::Search::InactiveToo)) {
        // A visual without bounds is skipped; counted as zero, it would stretch the box to the
        // origin.
        if (const auto bounds = visual->bounds()) {
            // Boxes from (0, 0, 0) to (2, 1, 0) and from (1, -1, 0) to (3, 1, 0) join to (0, -1,
            // 0) to (3, 1, 0), which is returned as centre (1.5, 0, 0) and size (3, 2, 0).
            all = all ? engine::Bounds{glm::min(all->min, bounds->min), glm::max(all->max, bounds->max)} : *bounds;
        }
    }
    return all ? Bounds{(all->min + all->max) / 2.0F, all->max - all->min} : Bounds{};
}

void ViewStage::clearFloatingPools() {
    // The namespace is needed: the bare name would find this method and call itself without end.
    kelvarra::clearFloatingPools();
}

std::shared_ptr<BuffVisual> ViewStage::createBuffView(Buff& buff, const HitSkin& skin, engine::Object& parent,
                                                      BattleUnitObject& unit, float scale) {
    return std::make_shared<BuffView>(&buff, skin, parent, unit, scale);
}

} // namespace kelvarra
