/*
 * Turns images and texts into vertices on the draw list of the context they are given. Points go
 * from the element's local units through its placement to the canvas, and from there to target
 * pixels, so turned and scaled elements need no special case. An image becomes one quad, or a grid
 * of nine cells when its picture has a border and no fill is set. A text is laid out in pixels,
 * kept until something it depends on changes, and placed by a frame that carries the element's
 * scale and turn.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/TextDraw.h"
#include "engine/ui/UiCanvas.h"
#include "engine/world/Object.h"

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {
namespace {

/// Corners of the local box [low, high] clockwise from the top left, on the target.
void addBox(UiDrawContext& context, const UiPlacement& place, glm::vec2 low, glm::vec2 high, glm::vec2 uvLow,
            glm::vec2 uvHigh, TextureId texture, Shader shader, std::uint32_t color) {
    // Local y grows upward while texture rows run downward, so the top corners take the low v.
    const auto at = [&](float x, float y) { return context.toPixels(place.toCanvas({x, y})); };
    const Vertex corners[4] = {{at(low.x, high.y), {uvLow.x, uvLow.y}, color},
                               {at(high.x, high.y), {uvHigh.x, uvLow.y}, color},
                               {at(high.x, low.y), {uvHigh.x, uvHigh.y}, color},
                               {at(low.x, low.y), {uvLow.x, uvHigh.y}, color}};
    context.list.addQuad(context.key, texture, shader, corners);
}

} // namespace

Color UiGraphic::tint() const {
    const Color own = color * stateTint;
    return material != nullptr ? own * material->color : own;
}

Shader UiGraphic::effectiveShader() const {
    return material != nullptr ? material->shader : shader;
}

UiRect& UiGraphic::rect() const {
    return object().component<UiRect>();
}

bool UiGraphic::hits(glm::vec2 canvas) const {
    return rect().placement().contains(canvas);
}

void UiImage::setNativeSize() {
    // Without a picture, or when its native size comes back as zero, the rectangle keeps its size.
    if (picture.empty()) {
        return;
    }
    const glm::vec2 native = Engine::current().service<Pictures>().nativeSize(picture);
    if (native != glm::vec2(0)) {
        UiRect& own = rect();
        // Joined anchors span nothing, so `size` alone becomes the full extent.
        own.anchorMax = own.anchorMin;
        own.size = native;
    }
}

void UiImage::build(UiDrawContext& context) {
    const UiPlacement place = rect().placement();
    glm::vec2 low = place.localMin();
    glm::vec2 high = place.localMax();
    const Picture* shown = nullptr;
    // A material's picture stands in for the image's own.
    const std::string& path = material != nullptr && material->picture != nullptr ? material->picture->path() : picture;
    if (!path.empty()) {
        if (context.pictures == nullptr) {
            return;
        }
        const glm::vec2 native = context.pictures->nativeSize(path);
        // Only a candidate for slicing: the border is known once the picture has been fetched. A
        // picture with a fill is never sliced.
        const bool sliced = fill == UiFill::None && native.x > 0;
        const float unitPixels = context.pixelsPerUnit * place.scale().x;
        // The pixel width to ask for. A sliced picture keeps its corners at their own scale
        // however wide the element is: 64 native units at 2 pixels a unit ask for 128 pixels, even
        // in an element 400 units wide.
        const float wide = sliced ? native.x * borderScale * unitPixels : place.size.x * unitPixels;
        shown = context.pictures->get(path, std::max(1.0F, wide), effectiveShader());
        // With no picture to show, nothing is drawn, not even the plain rectangle.
        if (shown == nullptr) {
            return;
        }
        if (sliced && shown->border != glm::vec4(0)) {
            buildSliced(context, *shown, place);
            return;
        }
        if (preserveAspect && shown->nativeSize.x > 0 && shown->nativeSize.y > 0) {
            const glm::vec2 room = high - low;
            // The tighter side decides: a 200 by 100 picture in a 100 by 100 box gets 0.5, becomes
            // 100 by 50, and moves up 25 to sit in the middle.
            const float fit = std::min(room.x / shown->nativeSize.x, room.y / shown->nativeSize.y);
            const glm::vec2 fitted = shown->nativeSize * fit;
            low += (room - fitted) * 0.5F;
            high = low + fitted;
        }
    }
    glm::vec2 uvLow{0, 0};
    glm::vec2 uvHigh{1, 1};
    const float amount = std::clamp(fillAmount, 0.0F, 1.0F);
    if (fill == UiFill::Horizontal) {
        // Box and texture are cut by the same share, so the picture is uncovered and not squeezed.
        // At 0.25 the left quarter shows with u from 0 to 0.25; a vertical fill shows the bottom
        // quarter with v from 0.75 to 1.
        high.x = low.x + (high.x - low.x) * amount;
        uvHigh.x = amount;
    } else if (fill == UiFill::Vertical) {
        high.y = low.y + (high.y - low.y) * amount;
        uvLow.y = 1 - amount; // texture rows run downward, and the fill grows upward from the bottom
    }
    if (amount <= 0 && fill != UiFill::None) {
        return;
    }
    addBox(context, place, low, high, uvLow, uvHigh, shown != nullptr ? shown->texture : 0, effectiveShader(),
           drawColor());
}

void UiImage::buildSliced(UiDrawContext& context, const Picture& shown, const UiPlacement& place) {
    const glm::vec2 low = place.localMin();
    const glm::vec2 high = place.localMax();
    // Border in the element's units: left, top, right, bottom; squeezed when the element is smaller than its corners.
    glm::vec4 border = shown.border * borderScale;
    const glm::vec2 room = high - low;
    // Borders of 30 and 30 in a width of 40 shrink by two thirds to 20 each, which leaves the
    // middle column no width. Without this the inner edges would cross. Each axis is squeezed on
    // its own.
    if (border.x + border.z > room.x && border.x + border.z > 0) {
        const float squeeze = room.x / (border.x + border.z);
        border.x *= squeeze;
        border.z *= squeeze;
    }
    if (border.y + border.w > room.y && border.y + border.w > 0) {
        const float squeeze = room.y / (border.y + border.w);
        border.y *= squeeze;
        border.w *= squeeze;
    }
    const float xs[4] = {low.x, low.x + border.x, high.x - border.z, high.x};
    // From top to bottom, in step with `vs`.
    const float ys[4] = {high.y, high.y - border.y, low.y + border.w, low.y};
    const glm::vec2 native = glm::max(shown.nativeSize, glm::vec2(1e-3F));
    // Texture cuts come from the unscaled, unsqueezed border: 16 of 64 native units is 0.25
    // whatever size the corner is drawn at.
    const float us[4] = {0, shown.border.x / native.x, 1 - shown.border.z / native.x, 1};
    const float vs[4] = {0, shown.border.y / native.y, 1 - shown.border.w / native.y, 1};
    const std::uint32_t tint = drawColor();
    std::vector<Vertex> vertices;
    vertices.reserve(16);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices.push_back({context.toPixels(place.toCanvas({xs[column], ys[row]})), {us[column], vs[row]}, tint});
        }
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(54);
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t column = 0; column < 3; ++column) {
            const std::uint32_t corner = row * 4 + column;
            // Vertices are numbered four to a row, so +1 is the right neighbour and +4 the one
            // below. The middle cell starts at 5 and gives the triangles 5, 6, 10 and 5, 10, 9.
            for (const std::uint32_t step : {0U, 1U, 5U, 0U, 5U, 4U}) {
                indices.push_back(corner + step);
            }
        }
    }
    context.list.add(context.key, shown.texture, effectiveShader(), vertices, indices);
}

TextStyle UiText::styleAt(int pixelSize) const {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = bold;
    // The alpha is the drawing's, so that a text that fades keeps its layout.
    style.color = tint().withAlpha(1);
    style.align = align;
    style.verticalAlign = verticalAlign;
    style.wrap = wrap;
    style.shrinkToFit = shrinkToFit;
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    return style;
}

// The reference points into the cache and holds until a later call lays the text out again.
const TextLayout& UiText::layoutFor(Glyphs& glyphs, int pixelSize, glm::vec2 box) {
    const TextStyle style = styleAt(pixelSize);
    if (!m_cached || m_cached->text != text || !(m_cached->style == style) || m_cached->box != box ||
        m_cached->generation != glyphs.generation()) {
        m_cached = Cached{text, style, box, layoutText(glyphs, text, style, box)};
        // Read after the layout, so that a generation that moves on while the text is laid out
        // does not make the next call start over.
        m_cached->generation = glyphs.generation();
    }
    return m_cached->layout;
}

glm::vec2 UiText::preferredSize(float width) {
    TextStyle style = styleAt(std::max(1, static_cast<int>(std::lround(fontSize))));
    style.shrinkToFit = false;
    // A width of 1e8 or more, as the default is, counts as no limit and turns wrapping off.
    // Shrinking is off as well, since the natural size is wanted.
    style.wrap = wrap && width < 1e8F;
    const glm::vec2 box{width, 1e9F};
    if (!m_preferred || m_preferred->text != text || !(m_preferred->style == style) || m_preferred->box != box) {
        m_preferred = Cached{text, style, box, layoutText(Engine::current().service<Glyphs>(), text, style, box)};
    }
    return m_preferred->layout.size;
}

float UiText::advanceWidth() {
    Glyphs& glyphs = Engine::current().service<Glyphs>();
    if (!glyphs.available()) {
        return 0;
    }
    const TextStyle style = styleAt(std::max(1, static_cast<int>(std::lround(fontSize))));
    float width = 0;
    for (const StyledCharacter& c : parseRichText(text, style)) {
        // Boldness is taken per character, because a tag may change it within the text.
        width += glyphs.glyph(c.character, style.pixelSize, c.bold).advance;
    }
    return width;
}

void UiText::build(UiDrawContext& context) {
    if (text.empty()) {
        return;
    }
    const UiPlacement place = rect().placement();
    const glm::vec2 unitPixels = context.pixelsPerUnit * place.scale();
    // An element scaled to nothing is left out here, which also keeps the divisions below from a
    // zero.
    if (unitPixels.x <= 0 || unitPixels.y <= 0) {
        return;
    }
    // Text at its own scale is drawn at the size it shows; a scaled one (often a tween's) at a step of sizes, scaled
    // to the size it shows, so that it does not draw its glyphs anew at every size it passes through.
    const float shown = fontSize * unitPixels.y;
    const bool scaled = std::abs(place.scale().y - 1) > 1e-3F;
    const int pixelSize = scaled ? steppedPixelSize(shown) : std::max(1, static_cast<int>(std::lround(shown)));
    // How many shown pixels one layout pixel covers. Size 32 at scale 1.5 and one pixel a unit
    // shows at 48; were the step 50, this would be 0.96, and a box of 100 units would be laid out
    // 156.25 pixels wide.
    const float drawnPixel = scaled ? shown / static_cast<float>(pixelSize) : 1.0F;
    const glm::vec2 layoutPixels = unitPixels / drawnPixel;
    const TextLayout& layout = layoutFor(context.glyphs, pixelSize, place.size * layoutPixels);
    const glm::vec2 topLeft{place.localMin().x, place.localMax().y};
    const auto target = [&](glm::vec2 local) { return context.toPixels(place.toCanvas(local)); };
    PixelFrame frame;
    frame.origin = target(topLeft);
    // One layout pixel to the right and one down, as they fall on the target. Both are taken
    // before the origin is rounded, so that snapping moves the text without bending it.
    frame.axisX = target(topLeft + glm::vec2(1 / layoutPixels.x, 0)) - frame.origin;
    frame.axisY = target(topLeft - glm::vec2(0, 1 / layoutPixels.y)) - frame.origin;
    if (context.snapText) {
        frame.origin = glm::round(frame.origin);
    }
    TextEffects effects;
    effects.outline = outline * layoutPixels.x;
    effects.outlineColor = outlineColor;
    // Interface y grows upward and layout y downward, hence the sign.
    effects.shadow = glm::vec2(shadow.x, -shadow.y) * layoutPixels;
    effects.shadowColor = shadowColor;
    // The layout already holds the glyph colours, so only the alpha is passed on here.
    addText(context.list, context.glyphs, context.key, effectiveShader(), layout, frame, effects,
            Color::white().withAlpha(tint().a));
}

} // namespace kelvarra::engine
