/*
 * Keeps one persistent object that creates the script facade once and updates it every frame while
 * bStart is set.
 */
#include "app/HeartBeat.h"

#include "app/services/AppDomain.h"
#include "engine/reflect/Convert.h"
#include "engine/world/Object.h"

namespace kelvarra {

void HeartBeat::OnCreate() {
    // Leaves before Instance is claimed, so a component made once the domain exists can still
    // become the host.
    if (appdomain == nullptr) {
        return;
    }
    if (Instance) {
        object().destroy();
        return;
    }
    Instance = this;
    object().makePersistent();
    const engine::Value arguments[] = {engine::toValue(&object())};
    m_facade.create(appdomain, kFacadeName, arguments, true);
}

void HeartBeat::OnFrame() {
    if (bStart) {
        m_facade.update();
    }
}

} // namespace kelvarra
