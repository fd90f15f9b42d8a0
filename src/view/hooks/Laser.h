#pragma once

namespace kelvarra {

class BattleUnitObject;

/// A beam from its object to a unit's hit point, found among an effect template's descendants with
/// `getComponentInChildren<Laser>()`. It follows the target by itself and hides when the target dies, leaves
/// `attackDistance` or the maker can no longer attack.
class Laser {
public:
    virtual ~Laser() = default;

    /// `maker` may be null: then only the target and the distance hide it.
    virtual void aim(BattleUnitObject* maker, BattleUnitObject& target, float attackDistance) = 0;
};

} // namespace kelvarra
