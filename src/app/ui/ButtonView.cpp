/*
 * Adds a click relay to the button's object the first time it is enabled; the flag keeps later
 * enablings from adding a second sound.
 */
#include "app/ui/ButtonView.h"

#include "app/AudioManager.h"
#include "engine/world/Object.h"

namespace kelvarra {

void ButtonView::OnEnable() {
    if (m_added) {
        return;
    }
    m_added = true;
    engine::UiEventRelay& relay = object().addComponent<engine::UiEventRelay>();
    m_trigger = &relay;
    relay.add(engine::PointerEventKind::Click,
              [](const engine::PointerData& /*data*/) { AudioManager::Am->PlaySound(kClickSound); });
}

} // namespace kelvarra
