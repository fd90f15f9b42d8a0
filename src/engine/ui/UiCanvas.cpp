/*
 * Places a tree of interface elements on a target and has its graphics draw themselves. A screen
 * canvas gets its scale from the scaler beside it and is drawn through `drawScreen`, with y
 * flipped from up to down; a world canvas is drawn by the cameras through `draw`, using its
 * object's transform. Both fill a draw context and pass it to the running graphics in tree order.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {

glm::vec2 UiDrawContext::toPixels(glm::vec2 canvas) const {
    return glm::vec2(canvasToPixels * glm::vec4(canvas, 0, 1));
}

float UiScaler::scaleFor(glm::vec2 screen) const {
    // Keeps the divisions and logarithms below defined, for instance while a window has no size.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1;
    }
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float matched = std::exp2(byWidth + (byHeight - byWidth) * std::clamp(matchWidthOrHeight, 0.0F, 1.0F));
    // On a screen narrower than the reference, following the width alone would shrink text below legibility: the
    // screen's smaller side against the reference's sets the least scale.
    const float bySmallerSide = std::min(screen.x, screen.y) / std::min(referenceResolution.x, referenceResolution.y);
    return std::max(matched, bySmallerSide);
}

// Membership lasts from construction to destruction, whether enabled or not, so the list can hold
// canvases that are not running.
UiCanvas::UiCanvas() {
    LiveList<UiCanvas>::join(this);
}

UiCanvas::~UiCanvas() {
    LiveList<UiCanvas>::leave(this);
}

float UiCanvas::scaleFactor(glm::vec2 screen) const {
    const UiScaler* const scaler = object().getComponent<UiScaler>();
    return scaler != nullptr && scaler->enabled() ? scaler->scaleFor(screen) : 1.0F;
}

UiPlacement UiCanvas::rootPlacement(glm::vec2 screen) const {
    UiPlacement place;
    if (!world) {
        // A screen of 1920 x 1080 at scale 2 gives a size of 960 x 540 with its origin at (480,
        // 270).
        place.size = screen / scaleFactor(screen);
        place.origin = place.size * 0.5F;
        return place;
    }
    if (const UiRect* const rect = object().getComponent<UiRect>()) {
        place.size = rect->size;
        place.pivot = rect->pivot;
    }
    return place;
}

// Applies the scale but no flip, so `screen` must be measured from the bottom left with y up, as
// canvas units are.
glm::vec2 UiCanvas::screenToCanvas(glm::vec2 screen, glm::vec2 screenSize) const {
    return screen / scaleFactor(screenSize);
}

// Climbs to the very top instead of stopping at the first canvas, so the last one found is the
// outermost. Null when no canvas lies above.
UiCanvas* UiCanvas::of(const Object& element) {
    UiCanvas* outermost = nullptr;
    for (const Object* at = &element; at != nullptr; at = at->parent()) {
        if (UiCanvas* const canvas = at->getComponent<UiCanvas>()) {
            outermost = canvas;
        }
    }
    return outermost;
}

namespace {

/// The running graphics of `element` and its active descendants, in tree order. Called for every canvas in every
/// frame, so it walks the tree itself rather than through a visitor.
void collectGraphics(const Object& element, std::vector<UiGraphic*>& found) {
    for (Component* const component : element.components()) {
        auto* const graphic = dynamic_cast<UiGraphic*>(component);
        if (graphic != nullptr && graphic->running()) {
            found.push_back(graphic);
        }
    }
    for (const Object* const child : element.children()) {
        if (child->active()) {
            collectGraphics(*child, found);
        }
    }
}

} // namespace

std::vector<UiGraphic*> UiCanvas::graphics() const {
    std::vector<UiGraphic*> found;
    // Checks the ancestors once; the walk below then needs only each child's own flag, and an
    // inactive child cuts off its whole subtree.
    if (object().activeInHierarchy()) {
        collectGraphics(object(), found);
    }
    return found;
}

void UiCanvas::drawAll(UiDrawContext& context) {
    for (UiGraphic* const graphic : graphics()) {
        log::guarded([&] { graphic->build(context); });
    }
}

void UiCanvas::drawScreen(DrawList& list, Pictures* pictures, std::uint8_t pass, glm::ivec2 target) {
    const glm::vec2 size(target);
    const float scale = scaleFactor(size);
    UiDrawContext context{list, pictures, Engine::current().service<Glyphs>(), SortKey{pass, SortingLayer::Overlay, 0}};
    // Canvas y 0 lands on the bottom edge: at scale 2 on a target 1080 high, y 100 becomes 1080 -
    // 200 = 880.
    context.canvasToPixels =
        glm::scale(glm::translate(glm::mat4(1), glm::vec3(0, size.y, 0)), glm::vec3(scale, -scale, 1));
    context.pixelsPerUnit = scale;
    drawAll(context);
}

void UiCanvas::draw(RenderContext& context) {
    if (!world) {
        return; // a screen canvas is drawn over the cameras, not by them
    }
    UiDrawContext ui{context.list, &context.pictures, Engine::current().service<Glyphs>(),
                     sortKey(context, transform().position())};
    ui.canvasToPixels = context.worldToPixels * transform().matrix();
    // A mirrored object has a negative scale, but sizes of fonts and textures must stay positive.
    // Only the x scale counts, so an uneven scale sizes text by its width.
    ui.pixelsPerUnit = context.pixelsPerUnit * std::abs(transform().scale().x);
    ui.snapText = false;
    drawAll(ui);
}

void UiCanvas::OnEnable() {
    Engine::current().service<UiSystem>();
}

void UiCanvas::OnDisable() {}

} // namespace kelvarra::engine
