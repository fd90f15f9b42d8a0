#pragma once

#include "engine/ui/TextLayout.h"

#include <optional>

namespace kelvarra::engine {

/// Takes a layout's pixels (y down, from its box's top left) to a target's: origin + x × axisX + y × axisY.
struct PixelFrame {
    glm::vec2 origin{};
    glm::vec2 axisX{1, 0};
    glm::vec2 axisY{0, 1};

    glm::vec2 operator()(glm::vec2 point) const { return origin + point.x * axisX + point.y * axisY; }
};

/// What is drawn round and beneath the glyphs, in layout pixels.
struct TextEffects {
    float outline = 0;
    Color outlineColor = Color::black();
    glm::vec2 shadow{}; ///< y down
    Color shadowColor = Color::black();
};

/// Adds a laid-out text to `list`: its shadow, then its outline, then the glyphs, each page's quads as one piece.
/// `tint` multiplies every colour.
void addText(DrawList& list, Glyphs& glyphs, const SortKey& key, Shader shader, const TextLayout& layout,
             const PixelFrame& frame, const TextEffects& effects, Color tint = Color::white());

} // namespace kelvarra::engine
