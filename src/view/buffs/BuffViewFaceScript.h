#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

class UnitController;

/// Mirrors a buff's visual with the facing of its unit's figure.
class BuffViewFaceScript : public engine::Component {
public:
    engine::Handle<UnitController> controller;

    UnitController* Controller() const { return controller.get(); }
    void OnFrame() override;
};

/// Lets a buff's figure take on the transparency of the unit's figure, as an invisible unit shows.
class BuffBindMainAnimation : public engine::Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Handle<engine::Component> meshRenderer1;
    engine::Handle<engine::Component> meshRenderer2;
};

/// Turns its object to face the main camera.
class LookAtCamera : public engine::Component {
public:
    void OnFrame() override;
};

} // namespace kelvarra
