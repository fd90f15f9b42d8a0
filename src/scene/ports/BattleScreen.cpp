#include "scene/ports/BattleScreen.h"

#include "engine/world/Object.h"

namespace kelvarra {
namespace {

std::shared_ptr<BattleScreen>& installed() {
    static std::shared_ptr<BattleScreen> screen = std::make_shared<BattleScreen>();
    return screen;
}

} // namespace

BattleScreen& BattleScreen::current() {
    return *installed();
}

void BattleScreen::placeRect(engine::Object& rect, glm::vec2 /*size*/, glm::vec2 /*anchor*/,
                             glm::vec2 anchoredPosition) {
    rect.transform().setLocalPosition({anchoredPosition, 0});
}

void BattleScreen::setCurrent(std::shared_ptr<BattleScreen> screen) {
    installed() = screen ? std::move(screen) : std::make_shared<BattleScreen>();
}

} // namespace kelvarra
