#pragma once

#include "engine/render/GroundProjector.h"
#include "engine/world/Component.h"

#include <glm/vec4.hpp>

namespace kelvarra {

/// A rectangle drawn on the ground by four projected lines, the children "Line_Left", "Line_Right", "Line_Top" and
/// "Line_Down".
class BattleRangeBox : public engine::Component {
public:
    /// x, y, width and height in ground units; x and y are world x and z.
    glm::vec4 rect{0};
    /// The top and bottom lines' width over depth, per unit of the box's half width.
    float AspectRatio = 0.1F;
    float ProjectorHeight = 5;
    engine::Handle<engine::GroundProjector> m_left;
    engine::Handle<engine::GroundProjector> m_right;
    engine::Handle<engine::GroundProjector> m_top;
    engine::Handle<engine::GroundProjector> m_down;

    void OnCreate() override;
    void OnFrame() override;
};

} // namespace kelvarra
