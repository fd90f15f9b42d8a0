/*
 * Finds which of three load screens is registered and sends it a close notification.
 */
#include "battle/driver/LoadScreen.h"

#include "engine/notify/Facade.h"

namespace kelvarra {

std::optional<std::string> registeredLoadScreen() {
    for (const char* name : {"Battle1V1LoadMediator", "BattleLoadMediator", "Battle3V3LoadMediator"}) {
        if (engine::Facade::hasMediator(name)) {
            return name;
        }
    }
    return std::nullopt;
}

void closeLoadScreen() {
    // Callers may repeat this on every tick; with no screen registered, nothing is sent.
    if (const std::optional<std::string> screen = registeredLoadScreen()) {
        engine::Facade::send(*screen + ".CLOSE");
    }
}

} // namespace kelvarra
