#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiControls.h"

namespace kelvarra {

/// Gives the button on its object the click sound. The sound follows the object's pointer clicks, so a button that
/// does not take clicks at the moment still sounds.
class ButtonView final : public engine::Component {
public:
    static constexpr const char* kClickSound = "music/effects/btn_clicked.wav";

    /// When first enabled, adds the relay that plays the sound.
    void OnEnable() override;

    engine::UiEventRelay* trigger() const { return m_trigger.get(); }

private:
    engine::Handle<engine::UiEventRelay> m_trigger;
    bool m_added = false;
};

} // namespace kelvarra
