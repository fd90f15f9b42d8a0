#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

/// Marks the place of an arsenal tower in a scene. No rule reads it.
class ArsenalTowerConfig : public engine::Component {
public:
    int UnitId = 0;
};

/// A marker without fields or behaviour.
class BuffManager : public engine::Component {};

/// Lets templates name the components above.
void declareBattleTypes();

} // namespace kelvarra
