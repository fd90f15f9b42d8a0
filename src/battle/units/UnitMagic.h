#pragma once

#include "battle/units/BattleUnitObject.h"

namespace kelvarra {

/// The untouchable carrier of a spell. It casts once or, if it has a lifetime, again and again until that is over.
class UnitMagic : public BattleUnitObject {
public:
    using BattleUnitObject::BattleUnitObject;

    void onCreate() override;
    void OnLogic(Fix64 dt) override;
    void checkIsDead() override;
    void onDie() override { showDeath(); }
};

} // namespace kelvarra
