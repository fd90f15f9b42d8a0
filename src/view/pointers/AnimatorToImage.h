#pragma once

#include "engine/render/SpriteVisual.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Component.h"

namespace kelvarra {

/// Shows in the interface image of its object the picture that the sprite beside it shows, so that a sprite animated
/// in the scene plays in the interface.
class AnimatorToImage : public engine::Component {
public:
    engine::Handle<engine::SpriteVisual> sr;
    engine::Handle<engine::UiImage> image;

    void OnCreate() override;
    void OnFrame() override;
};

} // namespace kelvarra
