#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UiCanvas.h"
#include "engine/world/Component.h"

#include <glm/vec2.hpp>

namespace kelvarra {

/// Screens wider than this follow their height; 16:10, 4:3 and this very ratio follow their width.
inline constexpr float kWideAspect = 1.775F;

/// The scaler's weight for a screen of `screen` pixels: 1 (follow the height) on a wide screen, else 0.
float aspectMatch(glm::vec2 screen);
/// Gives the scaler the weight that the current screen calls for.
void applyAspectRule(engine::UiScaler& scaler);

/// Makes the canvas on its object follow the screen's width or height, as its shape calls for, once at creation.
class CanvasFixedWidth final : public engine::Component {
public:
    void OnCreate() override;
};

/// Puts the canvas template "Prefabs/Canvas/<Canvas>canvas" under its object, named "Canvas", with the same rule.
class InstantCanvas final : public engine::Component {
public:
    std::string Canvas;

    void OnCreate() override;
};

/// Scales its object so that an element of its canvas's reference size fills the screen in the direction that the
/// canvas does not follow. The scaler's numbers are read once for the whole process, from the first that starts.
class ImageFixedWidth final : public engine::Component {
public:
    void OnEnable() override;

    /// Forgets the numbers read, as a new process would.
    static void forget();

private:
    static float csMatchWidthOrHeight;
    static float csReferenceResolutionX;
    static float csReferenceResolutionY;

    bool m_scaled = false;
};

} // namespace kelvarra
