/*
 * Shows the tutorial's hints on engine objects: a label's text, a finger moved under another
 * parent, and an arrow made from a prefab.
 */
#include "scene/ports/UiTutorialScreen.h"

#include "app/services/SimpleLoader.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Object.h"
#include "view/pointers/PointerAnimations.h"

namespace kelvarra {

void UiTutorialScreen::setText(engine::Object& text, const std::string& value) {
    if (auto* const label = text.getComponent<engine::UiText>()) {
        label->text = value;
    }
}

void UiTutorialScreen::moveUiFinger(engine::Object& finger, engine::Object& parent, const glm::vec3& local,
                                    const std::string& frame, float scale) {
    // The parent comes first, because `local` is a place in the new parent's space.
    finger.setParent(&parent, engine::Keep::LocalPlace);
    finger.transform().setLocalPosition(local);
    if (auto* const animation = finger.getComponent<FingerUIAnimation>()) {
        animation->SetFrame(frame, scale);
    }
}

// Null when the prefab cannot be made, so the caller has to check.
engine::Object* UiTutorialScreen::makeRouteArrow(engine::Object& from, engine::Object& to) {
    engine::Object* const arrow = SimpleLoader::InstantiateObject("Prefabs/view/RouteArrow");
    if (arrow == nullptr) {
        return nullptr;
    }
    arrow->setName("Arrow");
    if (auto* const stretch = arrow->getComponent<RouteArrowStretch>()) {
        stretch->From = from.transform();
        stretch->To = to.transform();
        // Both ends must be set before this call, which runs the stretch's step at once instead of
        // waiting for a frame.
        stretch->OnAfterFrame();
    }
    return arrow;
}

} // namespace kelvarra
