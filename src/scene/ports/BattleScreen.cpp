#include "scene/ports/BattleScreen.h"

#include "engine/core/Log.h"
#include "engine/world/Object.h"

namespace kelvarra {
namespace {

/// The screen set by the application or a test; null until one is set.
std::shared_ptr<BattleScreen>& installed() {
    static std::shared_ptr<BattleScreen> screen;
    return screen;
}

} // namespace

BattleScreen& BattleScreen::current() {
    std::shared_ptr<BattleScreen>& screen = installed();
    if (!screen) {
        engine::log::error("No battle screen is installed: the battle shows and plays nothing.");
        screen = std::make_shared<BattleScreen>();
    }
    return *screen;
}

void BattleScreen::placeRect(engine::Object& rect, glm::vec2 /*size*/, glm::vec2 /*anchor*/,
                             glm::vec2 anchoredPosition) {
    rect.transform().setLocalPosition({anchoredPosition, 0});
}

void BattleScreen::setCurrent(std::shared_ptr<BattleScreen> screen) {
    installed() = std::move(screen);
}

} // namespace kelvarra
