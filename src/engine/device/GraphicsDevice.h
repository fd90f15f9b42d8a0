#pragma once

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvarra::engine {

/// Pixels in rows from the top, four bytes each: red, green, blue, alpha, not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
};

/// Where pictures become pixels and draw lists reach the screen. The platform implements it; a test may use an
/// offscreen one. Everything here belongs to the main thread.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// The drawable size in pixels, which may exceed the window's size on a high-density screen.
    virtual glm::ivec2 pixelSize() const = 0;

    /// A texture of the image's pixels. Never 0.
    virtual TextureId createTexture(const Image& image) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    /// Decodes PNG or JPEG bytes. An empty image when they are no picture.
    virtual Image decodeImage(std::span<const std::byte> bytes) = 0;
    /// Draws SVG source at exactly `width` × `height` pixels, stretched from its view box. The source uses only what a
    /// plain renderer knows: no `use`, no style variables. An empty image when it does not parse.
    virtual Image rasteriseSvg(std::string_view svg, int width, int height) = 0;

    /// Clears the frame to `background` and draws `list` in its order. Positions are pixels from the top left.
    virtual void draw(const DrawList& list, Color background) = 0;
    /// A texture of `size` pixels for `drawInto` to draw on, destroyed as any other; 0 when the device cannot draw into
    /// a texture, and then whoever asked draws straight onto the frame each time.
    virtual TextureId createTarget(glm::ivec2 /*size*/) {
        static bool told = false;
        if (!std::exchange(told, true)) {
            log::warning(
                "this graphics device draws into no texture: what is kept as a picture is drawn anew each time");
        }
        return 0;
    }
    /// Clears `target`, made by `createTarget`, to `background` and draws `list` on it: positions are its pixels from
    /// its top left. The frame being drawn is left as it was.
    virtual void drawInto(TextureId /*target*/, const DrawList& /*list*/, Color /*background*/) {
        log::error("a texture that this graphics device never made was to be drawn into");
    }
    /// The frame drawn last, before it is shown.
    virtual Image readPixels() = 0;
    /// Shows the frame and waits as the frame pacing says.
    virtual void present() = 0;
};

} // namespace kelvarra::engine
