#pragma once

#include "math/Fix64.h"

namespace kelvarra {

class BattleUnitObject;

/// The result of a search for a unit.
struct TargetObject {
    /// Null when nothing was found.
    BattleUnitObject* m_target = nullptr;
    /// To the target's centre or to its edge, as the search says.
    Fix64 m_distance;
    Fix64 m_face;

    TargetObject() = default;
    TargetObject(BattleUnitObject* target, Fix64 distance) : m_target(target), m_distance(distance) {}
    /// `target` at its edge distance from `unit`; at distance 0 when either is null.
    TargetObject(const BattleUnitObject* unit, BattleUnitObject* target);

    bool IsNull() const { return m_target == nullptr; }
};

} // namespace kelvarra
