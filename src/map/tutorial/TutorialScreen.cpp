/*
 * Holds the one screen object through which the tutorial draws its extras, and gives the base
 * behaviour for the finger. Callers reach the object through current, which fills an empty slot
 * with a base screen. makeUiFinger places its new finger through the virtual moveUiFinger, so
 * overriding that one changes creation too.
 */
#include "map/tutorial/TutorialScreen.h"

#include "app/services/SimpleLoader.h"
#include "engine/core/Log.h"
#include "engine/world/Object.h"

namespace kelvarra {
namespace {

/// The screen set by the application; null until it is set.
std::shared_ptr<TutorialScreen>& installed() {
    static std::shared_ptr<TutorialScreen> screen;
    return screen;
}

} // namespace

TutorialScreen& TutorialScreen::current() {
    std::shared_ptr<TutorialScreen>& screen = installed();
    if (!screen) {
        engine::log::error("No tutorial screen is installed: the tutorial shows no task text, finger frame or route "
                           "arrow.");
        // Keeping the base in the slot stops the error from repeating on each call; uninstalling
        // with null allows it once more.
        screen = std::make_shared<TutorialScreen>();
    }
    // The reference does not own the screen, so do not keep it across setCurrent.
    return *screen;
}

void TutorialScreen::setCurrent(std::shared_ptr<TutorialScreen> screen) {
    installed() = std::move(screen);
}

engine::Object* TutorialScreen::makeUiFinger(engine::Object& parent, const glm::vec3& local, const std::string& frame,
                                             float scale) {
    engine::Object* const finger = SimpleLoader::InstantiateObject("Prefabs/view/FingerUI");
    if (finger != nullptr) {
        moveUiFinger(*finger, parent, local, frame, scale);
    }
    return finger;
}

void TutorialScreen::moveUiFinger(engine::Object& finger, engine::Object& parent, const glm::vec3& local,
                                  const std::string& /*frame*/, float scale) {
    finger.setParent(&parent, engine::Keep::LocalPlace);
    finger.transform().setLocalPosition(local);
    finger.transform().setLocalScale(glm::vec3(scale));
}

} // namespace kelvarra
