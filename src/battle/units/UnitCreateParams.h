#pragma once

#include "battle/tables/Kinds.h"
#include "math/FixVector3.h"

namespace kelvarra {

class BattleUnitObject;

/// A request for a unit.
struct UnitCreateParams {
    /// 0 makes nothing.
    int unitId;
    /// The type of the card played, if any. A hero's definition makes a hero for `Hero` and a soldier for `None`.
    CardType type;
    /// The unit's kind may move it onto free ground.
    FixVector3 position;
    Fix64 hpRatio;
    /// When positive, these two replace the definition's hit points.
    Fix64 maxHp;
    Fix64 hp;
    /// Whether the unit marches on the enemy when it has nothing to attack.
    bool moveToEmenyHero = false;
    BattleUnitObject* maker = nullptr;
    /// Makes a preview: no view, no kind, no creation skill.
    bool noView = false;
    /// Whether a hero tires.
    bool EnableStrength = false;
    /// When positive, seconds added to the lifetime.
    Fix64 Duration;

    UnitCreateParams(int id, CardType cardType, const FixVector3& at = {}) : unitId(id), type(cardType), position(at) {}
};

} // namespace kelvarra
