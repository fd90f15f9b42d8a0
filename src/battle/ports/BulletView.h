#pragma once

#include "battle/ports/LinkedView.h"

namespace kelvarra {

namespace engine {
class Object;
}
class BattleUnitObject;

/// What the simulation tells the view of a bullet. One view serves every flight of its bullet.
class BulletView : public LinkedView {
public:
    /// Above zero it replaces the speed of the view's own mover. A line bullet sets it to zero and moves the view
    /// itself.
    float m_fMoverSpeed = -1;

    virtual engine::Object& viewObject() = 0;

    virtual void BulletStart() = 0;
    /// `target` is null when a line bullet has hit nothing.
    virtual void OnEnd(BattleUnitObject* target) = 0;
    /// The view is no longer needed.
    virtual void Remove() = 0;
};

} // namespace kelvarra
