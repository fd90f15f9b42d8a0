#pragma once

#include "engine/device/GraphicsDevice.h"

#include <cstdint>

namespace kelvarra::engine {

/// One character drawn white on clear, with where it stands on the line.
struct Glyph {
    Image image;       ///< alpha carries the shape
    glm::ivec2 offset; ///< of the image's top left from the pen, pixels, y down
    float advance = 0; ///< pixels to the next pen position
};

struct FontMetrics {
    float ascent = 0;     ///< pixels above the baseline
    float descent = 0;    ///< pixels below it, positive
    float lineHeight = 0; ///< from one baseline to the next
};

/// The one font of the game, which covers Latin and Chinese, at any pixel size.
class FontDevice {
public:
    virtual ~FontDevice() = default;
    virtual FontMetrics metrics(int pixelSize) = 0;
    /// A glyph with an empty image for a character the font lacks, advancing as a space.
    virtual Glyph glyph(char32_t character, int pixelSize, bool bold) = 0;
    virtual float kerning(char32_t left, char32_t right, int pixelSize) = 0;
};

} // namespace kelvarra::engine
