#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

/// On the separately drawn parts of a figure: their shadow, and a draw order that follows the figure's.
class SkeletonPartsView : public engine::Component {
public:
    bool CastShadow = false;
    bool BindLayerOrder = false;

    void OnStart() override;
    void OnFrame() override;
};

} // namespace kelvarra
