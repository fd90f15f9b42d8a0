#pragma once

#include "battle/driver/BattleLogic.h"
#include "engine/core/Handle.h"

#include <memory>

namespace kelvarra {

namespace engine {
class Object;
}

/// Holds the logic of the battle on a loaded map.
class BattleLogicMB {
public:
    engine::Handle<engine::Object> MapLevel;
    std::unique_ptr<BattleLogic> battleLogic;

    /// Makes the logic, and records for the camera and the minimap the extent of the map's ground, its child "d1".
    void Init();
    BattleLogic* getBattleLogic() const { return battleLogic.get(); }
};

} // namespace kelvarra
