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
    const float shown = fontSize * pixelsPerUnit;
    if (shown < 0.5F) {
        return;
    }
    // Drawn at a step of sizes and scaled to the size shown: floating texts grow and shrink every frame.
    const int pixelSize = steppedPixelSize(shown);
    const float scale = shown / static_cast<float>(pixelSize);
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = bold;
    // The layout takes the colour, the drawing the alpha: a number that fades keeps its layout.
    const Color shade = tint();
    style.color = shade.withAlpha(1);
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
    frame.axisX = {scale, 0};
    frame.axisY = {0, scale};
    // The effects are in the layout's pixels.
    TextEffects effects;
    effects.outline = outline * pixelsPerUnit / scale;
    effects.outlineColor = outlineColor;
    effects.shadow = glm::vec2(shadow.x, -shadow.y) * pixelsPerUnit / scale;
    effects.shadowColor = shadowColor;
    addText(context.list, glyphs, sortKey(context, transform().position()), effectiveShader(), m_cached->layout, frame,
            effects, Color::white().withAlpha(shade.a));
}

} // namespace kelvarra::engine
