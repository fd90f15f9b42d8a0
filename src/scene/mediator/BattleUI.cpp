/*
 * Ties the battle facade to the canvas component's life: created with its object, then started,
 * updated and removed through it.
 */
#include "scene/mediator/BattleUI.h"

#include "app/services/AppTools.h"

namespace kelvarra {

void BattleUI::OnCreate() {
    facade.emplace(object());
}

void BattleUI::OnStart() {
    facade->OnStart();
}

void BattleUI::OnFrame() {
    facade->OnUpdate();
}

void BattleUI::OnDestroy() {
    AppTools::setTimeScale(1);
    if (facade) {
        facade->OnRemove();
    }
}

} // namespace kelvarra
