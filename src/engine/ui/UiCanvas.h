#pragma once

#include "engine/render/Visual.h"
#include "engine/ui/UiRect.h"

#include <glm/mat4x4.hpp>

namespace kelvarra::engine {

class Glyphs;
class UiGraphic;

/// How the elements of a canvas are put on a target: from canvas units to target pixels, y down.
struct UiDrawContext {
    DrawList& list;
    Pictures* pictures = nullptr;
    Glyphs& glyphs;
    SortKey key;
    glm::mat4 canvasToPixels{1};
    /// Target pixels for one canvas unit, for the size of textures and fonts.
    float pixelsPerUnit = 1;
    /// Whole pixels for text: on a screen, where nothing moves by fractions.
    bool snapText = true;

    glm::vec2 toPixels(glm::vec2 canvas) const;
};

/// The scale of a screen canvas: how its reference resolution meets the screen.
class UiScaler final : public Component {
public:
    glm::vec2 referenceResolution{1920, 1080};
    /// 0 follows the screen's width, 1 its height; between, a blend of the two on a logarithmic scale.
    float matchWidthOrHeight = 0;

    /// Screen pixels for one canvas unit: the blend of the two ratios, but never less than the ratio of the screen's
    /// smaller side to the reference's, so that a narrow screen keeps the text as large as its height allows.
    float scaleFor(glm::vec2 screen) const;
};

/// The root of an interface tree. A screen canvas fills the screen and draws over all cameras, lower
/// `sortingOrder` first, and takes pointer events; a world canvas lies in its object's x-y plane, in its units, and
/// draws among the visuals of the cameras that see it. Elements draw in tree order.
class UiCanvas final : public Visual {
public:
    UiCanvas();
    ~UiCanvas() override;
    UiCanvas(const UiCanvas&) = delete;
    UiCanvas& operator=(const UiCanvas&) = delete;

    bool world = false;
    /// A screen canvas that hides the whole screen (a load screen): while it runs, no camera and no screen canvas
    /// of a lower `sortingOrder` is drawn.
    bool coversScreen = false;

    /// Screen pixels for one canvas unit of a screen canvas: from the scaler beside it, else 1.
    float scaleFactor(glm::vec2 screen) const;
    /// The root's rectangle: the screen in canvas units, or for a world canvas its own `UiRect`.
    UiPlacement rootPlacement(glm::vec2 screen) const;
    glm::vec2 screenToCanvas(glm::vec2 screen, glm::vec2 screenSize) const;

    /// Adds the elements of a screen canvas to a target of `target` pixels.
    void drawScreen(DrawList& list, Pictures* pictures, std::uint8_t pass, glm::ivec2 target);
    void draw(RenderContext& context) override;

    /// The canvas that an element belongs to: the outermost above it (a canvas below another is a plain group).
    static UiCanvas* of(const Object& element);
    /// The graphics that draw, in tree order.
    std::vector<UiGraphic*> graphics() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void drawAll(UiDrawContext& context);
};

} // namespace kelvarra::engine
