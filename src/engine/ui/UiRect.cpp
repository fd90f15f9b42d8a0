#include "engine/ui/UiRect.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"

#include <algorithm>

namespace kelvarra::engine {
namespace {

/// The transform's scale in the plane, mirrored in x when it is turned away about y.
glm::vec2 planeScale(const Transform& transform) {
    const glm::vec3 scale = transform.localScale();
    const glm::vec3 across = transform.localRotation() * glm::vec3(1, 0, 0);
    return {across.x < 0 ? -scale.x : scale.x, scale.y};
}

glm::vec2 safeDivide(glm::vec2 value, glm::vec2 by) {
    return {by.x != 0 ? value.x / by.x : 0.0F, by.y != 0 ? value.y / by.y : 0.0F};
}

} // namespace

glm::vec2 UiPlacement::toLocal(glm::vec2 canvas) const {
    return safeDivide(canvas - origin, scale);
}

bool UiPlacement::contains(glm::vec2 canvas) const {
    const glm::vec2 local = toLocal(canvas);
    const glm::vec2 low = localMin();
    const glm::vec2 high = localMax();
    return local.x >= low.x && local.x <= high.x && local.y >= low.y && local.y <= high.y;
}

UiPlacement UiRect::placement() const {
    const Object& self = object();
    if (const UiCanvas* const canvas = self.getComponent<UiCanvas>();
        canvas != nullptr && UiCanvas::of(self) == canvas) {
        return canvas->rootPlacement(Engine::current().service<UiSystem>().screenSize());
    }
    const UiRect* const parentRect = self.parent() != nullptr ? self.parent()->getComponent<UiRect>() : nullptr;
    UiPlacement place;
    place.pivot = pivot;
    place.scale = planeScale(transform());
    if (parentRect == nullptr) {
        place.origin = position;
        place.size = size;
        return place;
    }
    const UiPlacement parent = parentRect->placement();
    const glm::vec2 low = parent.localMin() + anchorMin * parent.size;
    const glm::vec2 high = parent.localMin() + anchorMax * parent.size;
    place.size = glm::max(high - low + size, glm::vec2(0));
    place.origin = parent.toCanvas(low + (high - low) * pivot + position);
    place.scale *= parent.scale;
    return place;
}

void UiRect::setFixed(glm::vec2 anchor, glm::vec2 newSize) {
    anchorMin = anchorMax = pivot = anchor;
    position = {};
    size = newSize;
}

void UiRect::stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5F, 0.5F};
    position = {};
    size = glm::vec2(-2 * inset);
}

} // namespace kelvarra::engine
