#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

/// Keeps the minimap's camera looking straight down on the whole map, the map's bounds stretched over what shows it,
/// so that a point of the minimap is the point of the map that its clicks and camera rectangle take it for.
class MiniMapFraming final : public engine::Component {
public:
    /// How high above the ground the camera hangs, out of the way of everything it shows.
    static constexpr float kHeight = 50;

    void OnAfterFrame() override;
};

} // namespace kelvarra
