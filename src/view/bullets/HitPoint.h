#pragma once

namespace kelvarra {

namespace engine {
class Transform;
}
class BattleUnitObject;

/// The anchor of a unit's view at which hits, bullets and floating texts aim: the child "View/HitPoint" of its view
/// object. Null when the unit has no view object or its view has no such child.
engine::Transform* hitPointOf(const BattleUnitObject& unit);

/// Whether the unit has a view and that view is on screen.
bool isInRender(const BattleUnitObject& unit);

} // namespace kelvarra
