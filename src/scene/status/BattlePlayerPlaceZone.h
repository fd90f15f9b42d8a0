#pragma once

#include "engine/core/Handle.h"
#include "engine/world/Component.h"
#include "math/Fix64.h"

namespace kelvarra {

namespace engine {
class Object;
}

/// The local hero's placement circle, a ground projector on the hero's view object that follows the hero while it
/// is shown.
class BattlePlayerPlaceZone : public engine::Component {
public:
    bool bShow = false;
    engine::Handle<engine::Object> m_zoneObject;
    float m_fSize = 0;

    void ChangeSize(Fix64 size);
    void ChangePlaceZoneInRange(bool inRange);
    void OnFrame() override;
};

} // namespace kelvarra
