/*
 * Reads and writes a hand object's position through its UiRect when it has one and through its
 * transform otherwise, so callers need not know which kind they hold.
 */
#include "scene/hand/HandLayout.h"

#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"

namespace kelvarra::hand {

glm::vec3 handPosition(const engine::Object& object) {
    if (const auto* const rect = object.getComponent<engine::UiRect>()) {
        return {rect->placement().origin, 0};
    }
    return object.transform().position();
}

glm::vec3 localHandPosition(const engine::Object& object) {
    if (const auto* const rect = object.getComponent<engine::UiRect>()) {
        return {rect->position, 0};
    }
    return object.transform().localPosition();
}

void setLocalHandPosition(engine::Object& object, const glm::vec3& position) {
    if (auto* const rect = object.getComponent<engine::UiRect>()) {
        // A rectangle keeps only x and y: the z given here is lost, and localHandPosition reads it
        // back as 0.
        rect->position = position;
    } else {
        object.transform().setLocalPosition(position);
    }
}

} // namespace kelvarra::hand
