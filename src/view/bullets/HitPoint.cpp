/*
 * Finds the aiming anchor of a unit's view and tells whether that view is on screen, for the code
 * that aims or shows hits.
 */
#include "view/bullets/HitPoint.h"

#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"

namespace kelvarra {

engine::Transform* hitPointOf(const BattleUnitObject& unit) {
    engine::Object* const view = unit.m_viewObject.get();
    // The anchor is looked up by path at each call, so a replaced view object is followed.
    engine::Object* const anchor = view != nullptr ? view->find("View/HitPoint") : nullptr;
    return anchor != nullptr ? &anchor->transform() : nullptr;
}

bool isInRender(const BattleUnitObject& unit) {
    return unit.m_viewController && unit.m_viewController->IsUnitInRender();
}

} // namespace kelvarra
