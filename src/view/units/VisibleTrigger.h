#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

/// Whether its object is drawn by some camera: set when a renderer of the object comes into view, cleared when it
/// leaves the view of all or is hidden. A hidden object hears of no leaving, and one shown again off screen hears of
/// no change either, so hiding clears the flag itself.
class VisibleTrigger : public engine::Component {
public:
    bool bIsVisible = false;

    void OnVisible() override { bIsVisible = true; }
    void OnInvisible() override { bIsVisible = false; }
    void OnDisable() override { bIsVisible = false; }
};

} // namespace kelvarra
