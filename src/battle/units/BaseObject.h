#pragma once

#include "battle/tables/Kinds.h"
#include "battle/units/SceneObject.h"

namespace kelvarra {

/// What units and bullets share.
class BaseObject : public SceneObject {
public:
    /// Set on a bullet whose target has died.
    bool m_bUneffect = false;
    /// Set by a unit's `onCreate`, so a preview has none.
    CardType m_type = CardType::None;

    virtual void killSelf() {
        m_bKilled = true;
        destroyViewObject();
    }
    virtual void checkStatue() {}
    virtual void recordLastPos() { m_fixv3LastPosition = m_fixv3LogicPosition; }
};

} // namespace kelvarra
