#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiGraphic.h"

namespace kelvarra::engine {

/// Shows what a camera sees inside its rectangle, in its place among the interface's pieces: the minimap.
class UiCameraView final : public UiGraphic {
public:
    Handle<Camera> camera;

    void build(UiDrawContext& context) override;

private:
    DrawList m_drawn;
};

} // namespace kelvarra::engine
