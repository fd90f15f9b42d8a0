#pragma once

#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

#include <glm/vec3.hpp>

#include <string>

namespace kelvarra {

// Endless animations that draw the eye to a spot. Each starts its loops when first enabled and runs them until its
// object is destroyed.

/// A finger that taps.
class FingerAnimation : public engine::Component {
public:
    engine::Handle<engine::Transform> Finger;

    void OnCreate() override;
};

/// A finger that taps beside a pulsing frame, in the interface. The tutorial sets the frame.
class FingerUIAnimation : public engine::Component {
public:
    engine::Handle<engine::Transform> Finger;
    /// Holds an interface image.
    engine::Handle<engine::Transform> Frame;
    float Scale = 1;

    /// Shows the picture `frame` (a path without its ".png") in the frame at the size `scale`, and pulses it from
    /// there.
    void SetFrame(const std::string& frame, float scale);

    void OnCreate() override;

private:
    void pulseFrame();

    engine::TweenHandle m_pulse;
};

/// Lays the route arrow of its object on the ground from `From` to `To`, after every frame, so that it follows both.
class RouteArrowStretch : public engine::Component {
public:
    engine::Handle<engine::Transform> From;
    engine::Handle<engine::Transform> To;
    /// Above the ground, so that the arrows lie over it.
    float Height = 0.02F;

    void OnStart() override { OnAfterFrame(); }
    void OnAfterFrame() override;
};

/// A pulsing circle with a finger that taps toward it.
class IndicatorAnimation : public engine::Component {
public:
    engine::Handle<engine::Transform> Circle;
    engine::Handle<engine::Transform> Finger;
    /// The finger's local position when first enabled.
    glm::vec3 m_fingerStart{0};

    void OnCreate() override;
};

} // namespace kelvarra
