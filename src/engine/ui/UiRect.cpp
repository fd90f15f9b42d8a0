/*
 * Works out where an interface element lies on its canvas from its anchors, pivot, position and
 * size. A placement is computed on demand by climbing from parent to parent until a root canvas or
 * an element without a parent rectangle ends the climb. Nothing is stored, so a change to a parent
 * shows in the next call. The transform's local point is a view of `position`, converted both ways
 * through the anchor point.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {
namespace {

/// The transform's axes as they show in the plane: scaled, and projected from their turn in space.
glm::mat2 planeAxes(const Transform& transform) {
    const glm::vec3 scale = transform.localScale();
    // A turn of 60° about y leaves the x axis half its length, and one past 90° makes it negative.
    const glm::vec3 across = transform.localRotation() * glm::vec3(scale.x, 0, 0);
    const glm::vec3 up = transform.localRotation() * glm::vec3(0, scale.y, 0);
    return {glm::vec2(across), glm::vec2(up)};
}

} // namespace

glm::vec2 UiPlacement::localDirection(glm::vec2 canvas) const {
    const float determinant = glm::determinant(axes);
    // An element turned edge-on has no inverse.
    return std::abs(determinant) > 1e-12F ? glm::inverse(axes) * canvas : glm::vec2(0);
}

glm::vec2 UiPlacement::scale() const {
    return {glm::length(axes[0]), glm::length(axes[1])};
}

bool UiPlacement::contains(glm::vec2 canvas) const {
    const glm::vec2 local = toLocal(canvas);
    const glm::vec2 low = localMin();
    const glm::vec2 high = localMax();
    return local.x >= low.x && local.x <= high.x && local.y >= low.y && local.y <= high.y;
}

const UiCanvas* UiRect::rootCanvas() const {
    const Object& self = object();
    const UiCanvas* const canvas = self.getComponent<UiCanvas>();
    // A canvas on this element counts only when it is also the one `UiCanvas::of` finds; otherwise
    // the element is placed like any other.
    return canvas != nullptr && UiCanvas::of(self) == canvas ? canvas : nullptr;
}

const UiRect* UiRect::parentRect() const {
    const Object* const parent = object().parent();
    return parent != nullptr && rootCanvas() == nullptr ? parent->getComponent<UiRect>() : nullptr;
}

UiPlacement UiRect::placement() const {
    if (const UiCanvas* const canvas = rootCanvas()) {
        return canvas->rootPlacement(Engine::current().service<UiSystem>().screenSize());
    }
    const UiRect* const parentRect = this->parentRect();
    UiPlacement place;
    place.pivot = pivot;
    place.axes = planeAxes(transform());
    if (parentRect == nullptr) {
        place.origin = position;
        place.size = size;
        return place;
    }
    const UiPlacement parent = parentRect->placement();
    const glm::vec2 low = parent.localMin() + anchorMin * parent.size;
    const glm::vec2 high = parent.localMin() + anchorMax * parent.size;
    // Anchors 0 and 1 in a parent 400 wide with a size of -20 give 380. A size that would turn
    // negative is held at 0.
    place.size = glm::max(high - low + size, glm::vec2(0));
    place.origin = parent.toCanvas(low + (high - low) * pivot + position);
    // The element's own axes apply first, then the parent's.
    place.axes = parent.axes * place.axes;
    return place;
}

glm::vec2 UiRect::anchorPoint() const {
    const UiRect* const parentRect = this->parentRect();
    if (parentRect == nullptr) {
        return {};
    }
    const UiPlacement parent = parentRect->placement();
    // For a parent 200 wide with its pivot in the middle, both anchors at 1 give x = -100 + 200 =
    // 100.
    return parent.localMin() + (anchorMin + (anchorMax - anchorMin) * pivot) * parent.size;
}

std::optional<glm::vec2> UiRect::laidPoint() const {
    if (const UiCanvas* const canvas = rootCanvas()) {
        if (canvas->world) {
            return std::nullopt;
        }
        return placement().origin;
    }
    return anchorPoint() + position;
}

bool UiRect::layTo(glm::vec2 local) {
    if (const UiCanvas* const canvas = rootCanvas()) {
        return !canvas->world; // a screen canvas stays where the screen is
    }
    // The inverse of `laidPoint`, so a point read there and laid here leaves `position` as it was.
    position = local - anchorPoint();
    return true;
}

glm::vec2 UiRect::screenToLocal(glm::vec2 screen) const {
    const UiCanvas* const canvas = UiCanvas::of(object());
    const glm::vec2 screenSize = Engine::current().service<UiSystem>().screenSize();
    // Without a canvas the screen point is taken as canvas units.
    return placement().toLocal(canvas != nullptr ? canvas->screenToCanvas(screen, screenSize) : screen);
}

bool UiRect::containsScreenPoint(glm::vec2 screen) const {
    const UiPlacement place = placement();
    const glm::vec2 local = screenToLocal(screen);
    const glm::vec2 low = place.localMin();
    const glm::vec2 high = place.localMax();
    return local.x >= low.x && local.x <= high.x && local.y >= low.y && local.y <= high.y;
}

void UiRect::setFixed(glm::vec2 anchor, glm::vec2 newSize) {
    // One point serves as anchor and pivot, so (1, 1) tucks the element into the parent's top
    // right corner.
    anchorMin = anchorMax = pivot = anchor;
    position = {};
    size = newSize;
}

void UiRect::stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5F, 0.5F};
    position = {};
    // Added to the full span: an inset of 10 takes off 20.
    size = glm::vec2(-2 * inset);
}

} // namespace kelvarra::engine
