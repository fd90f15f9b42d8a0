#pragma once

#include "engine/world/Component.h"
#include "engine/world/Transform.h"

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

namespace kelvarra::engine {

class UiCanvas;

/// A rectangle in a canvas's units, with its pivot at `origin`. Local points are measured from the pivot in the
/// element's own units; `axes` takes them to the canvas: scaled, turned in the plane, squeezed as it turns about y or
/// x, and mirrored past a quarter turn.
struct UiPlacement {
    glm::vec2 origin{};
    glm::mat2 axes{1};
    glm::vec2 size{};
    glm::vec2 pivot{0.5F, 0.5F};

    glm::vec2 localMin() const { return -pivot * size; }
    glm::vec2 localMax() const { return (glm::vec2(1) - pivot) * size; }
    glm::vec2 toCanvas(glm::vec2 local) const { return origin + axes * local; }
    /// The canvas point at fractions of the rectangle, (0, 0) its bottom left.
    glm::vec2 at(glm::vec2 fraction) const { return toCanvas(localMin() + fraction * size); }
    /// Undoes `toCanvas`; a rectangle squeezed to nothing gives 0.
    glm::vec2 toLocal(glm::vec2 canvas) const { return localDirection(canvas - origin); }
    /// A move in the canvas in local units.
    glm::vec2 localDirection(glm::vec2 canvas) const;
    /// Canvas units to one local unit along each axis.
    glm::vec2 scale() const;
    bool contains(glm::vec2 canvas) const;
};

/// The rectangle of an interface element, in its parent's rectangle. Every element has one; the transform's scale and
/// rotation apply about the pivot, as seen from in front (so a turn about y narrows it, and past 90° mirrors it).
///
/// The element has one position: `position`, from the anchors' point. Its transform's local x and y are a view of it,
/// measured from the parent's pivot in the parent's units (`anchorPoint() + position`), so that setting the transform's
/// local or world position, by a call or a tween, moves the rectangle, and a change of the parent's size keeps the
/// element where its anchors put it. The world position of an element of a screen canvas is its pivot in canvas units;
/// a screen canvas's own place is the screen's and does not move.
class UiRect final : public Component, public PlaneLayout {
public:
    glm::vec2 anchorMin{0.5F, 0.5F};
    glm::vec2 anchorMax{0.5F, 0.5F};
    glm::vec2 pivot{0.5F, 0.5F};
    /// Of the pivot from the anchors' point.
    glm::vec2 position{};
    /// Added to the span of the anchors.
    glm::vec2 size{100, 100};

    /// Where it lies in its root canvas's units, now.
    UiPlacement placement() const;
    /// The local point (from the parent's pivot, in its units) that the pivot has while `position` is zero.
    glm::vec2 anchorPoint() const;
    /// The width and height it ends with, after the anchors.
    glm::vec2 extent() const { return placement().size; }
    /// A screen point (pixels from the bottom left) in local units from the pivot, on its screen canvas.
    glm::vec2 screenToLocal(glm::vec2 screen) const;
    bool containsScreenPoint(glm::vec2 screen) const;

    /// Anchors and pivot at one point, with the given size: an element of fixed size.
    void setFixed(glm::vec2 anchor, glm::vec2 size);
    /// Fills the parent, less `inset` on every side.
    void stretch(float inset = 0);

    std::optional<glm::vec2> laidPoint() const override;
    bool layTo(glm::vec2 local) override;

private:
    /// The screen canvas whose root this is, or null.
    const UiCanvas* rootCanvas() const;
    const UiRect* parentRect() const;
};

} // namespace kelvarra::engine
