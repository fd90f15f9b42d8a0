#pragma once

#include "math/Fix64.h"

#include <span>
#include <vector>

namespace kelvarra {

class BattleUnitObject;
class Troop;

using UnitSpan = std::span<BattleUnitObject* const>;

/// The enemies around the unit that searched last.
///
/// A unit searches several times in each frame before it moves: for its lock, for its first attack and for each skill.
/// Only the first of these has to look at the whole field.
class Vicinity {
public:
    /// In the order of `forEachUnit`: at least every living unit of `enemies` whose centre or edge is within `reach` of
    /// `unit`. The list lasts until the next call.
    UnitSpan around(const BattleUnitObject& unit, const std::vector<Troop*>& enemies, Fix64 reach);
    void forget() { m_centre = nullptr; }

private:
    const BattleUnitObject* m_centre = nullptr;
    Fix64 m_reach;
    std::vector<BattleUnitObject*> m_units;
    /// The part of `m_units` that is in use.
    UnitSpan m_near;
};

} // namespace kelvarra
