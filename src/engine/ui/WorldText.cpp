#include "engine/ui/WorldText.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextDraw.h"
#include "engine/world/Transform.h"

#include <cmath>

namespace kelvarra::engine {

void WorldText::draw(RenderContext& context) {
    if (text.empty()) {
        return;
    }
    // Interface units per pixel: a hundred of them make a world unit.
    const float pixelsPerUnit = context.pixelsPerUnit * std::abs(transform().scale().x) / 100;
    const int pixelSize = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
    if (pixelSize < 1) {
        return;
    }
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = bold;
    style.color = tint();
    style.align = align;
    style.verticalAlign = verticalAlign;
    Glyphs& glyphs = Engine::current().service<Glyphs>();
    if (!m_cached || m_cached->text != text || !(m_cached->style == style) ||
        m_cached->generation != glyphs.generation()) {
        // A box of no size: the text stands on its anchor as its alignment says.
        m_cached = Cached{text, style, layoutText(glyphs, text, style, {0, 0}), glyphs.generation()};
    }
    const glm::vec4 anchor = context.worldToPixels * glm::vec4(transform().position(), 1);
    PixelFrame frame;
    frame.origin = glm::round(glm::vec2(anchor));
    TextEffects effects;
    effects.outline = outline * pixelsPerUnit;
    effects.outlineColor = outlineColor;
    effects.shadow = glm::vec2(shadow.x, -shadow.y) * pixelsPerUnit;
    effects.shadowColor = shadowColor;
    addText(context.list, glyphs, sortKey(context, transform().position()), effectiveShader(), m_cached->layout, frame,
            effects);
}

} // namespace kelvarra::engine
