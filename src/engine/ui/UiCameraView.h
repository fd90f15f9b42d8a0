#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiGraphic.h"

#include <glm/mat4x4.hpp>

#include <cstdint>

namespace kelvarra::engine {

class GraphicsDevice;
class Renderer;

/// Shows what a camera sees inside its rectangle, in its place among the interface's pieces: the minimap. What stands
/// still in its view is drawn once into a picture of the view's own, kept until that changes or the view's camera or
/// size does; each frame draws the picture and over it the rest. A camera whose background lets the interface show
/// through, or a device that cannot draw into a texture, is drawn whole each frame.
class UiCameraView final : public UiGraphic {
public:
    Handle<Camera> camera;

    void build(UiDrawContext& context) override;
    void OnDestroy() override;

private:
    /// What the kept picture was drawn for.
    struct Kept {
        TextureId texture = 0;
        glm::ivec2 size{};
        const Camera* camera = nullptr;
        glm::mat4 view{0};
        Color background;
        std::uint64_t standing = 0;
    };

    /// Whether the picture of what stands still is there for a view of `size` pixels, drawn anew if it was stale.
    bool keepPicture(Renderer& renderer, GraphicsDevice& device, glm::ivec2 size);
    void release();

    DrawList m_drawn;
    DrawList m_still;
    Kept m_kept;
    bool m_cannotKeep = false;
};

} // namespace kelvarra::engine
