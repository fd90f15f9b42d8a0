#include "view/ViewStage.h"

#include "battle/KnownIds.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"
#include "view/TemplateFactory.h"
#include "view/buffs/BuffController.h"
#include "view/buffs/BuffView.h"
#include "view/bullets/BulletController.h"
#include "view/units/ArsenalTowerController.h"
#include "view/units/BuildingController.h"
#include "view/units/MagicController.h"
#include "view/units/SoldierController.h"
#include "view/units/TreasureController.h"

namespace kelvarra {
namespace {

/// The view of the unit's kind, and whether buffs show on it.
UnitController* addViewOfKind(engine::Object& object, const BattleUnitObject& unit, bool& showsBuffs) {
    showsBuffs = true;
    switch (unit.m_type) {
    case CardType::Soldier:
        return &object.addComponent<SoldierController>();
    case CardType::Building:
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
    engine::Object* const object = TemplateFactory::create(path, unit, nullptr);
    UnitController* view = nullptr;
    if (object != nullptr) {
        object->setName(unit.m_unitBase->m_unitName);
        bool showsBuffs = false;
        view = addViewOfKind(*object, unit, showsBuffs);
        if (showsBuffs) {
            object->addComponent<BuffController>().m_unit = &unit;
        }
    }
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

std::shared_ptr<BuffVisual> ViewStage::createBuffView(Buff& buff, const HitSkin& skin, engine::Object& parent,
                                                      BattleUnitObject& unit, float scale) {
    return std::make_shared<BuffView>(&buff, skin, parent, unit, scale);
}

} // namespace kelvarra
