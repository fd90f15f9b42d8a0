#include "map/tutorial/TutorialScreen.h"

#include "app/services/SimpleLoader.h"
#include "engine/world/Object.h"

namespace kelvarra {
namespace {

std::shared_ptr<TutorialScreen>& installed() {
    static std::shared_ptr<TutorialScreen> screen = std::make_shared<TutorialScreen>();
    return screen;
}

} // namespace

TutorialScreen& TutorialScreen::current() {
    return *installed();
}

void TutorialScreen::setCurrent(std::shared_ptr<TutorialScreen> screen) {
    installed() = screen ? std::move(screen) : std::make_shared<TutorialScreen>();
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
