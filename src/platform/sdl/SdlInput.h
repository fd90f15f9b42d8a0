#pragma once

#include "engine/device/InputDevice.h"

#include <cstdint>
#include <map>
#include <memory>

union SDL_Event;

namespace kelvarra::platform {

class SdlContext;

/// The window's events as the engine's: the mouse is pointer 0 while its left button is held, and each finger a
/// further pointer, numbered from 1 while it touches.
class SdlInput final : public engine::InputDevice {
public:
    explicit SdlInput(std::shared_ptr<SdlContext> context);

    std::vector<engine::InputEvent> poll() override;

private:
    void translate(const SDL_Event& event, std::vector<engine::InputEvent>& events);
    void translateMouse(const SDL_Event& event, std::vector<engine::InputEvent>& events);
    void translateFinger(const SDL_Event& event, std::vector<engine::InputEvent>& events);
    /// Window units from the top left to pixels from the bottom left.
    glm::vec2 fromWindow(float x, float y) const;
    int pointerFor(std::int64_t finger);

    std::shared_ptr<SdlContext> m_context;
    std::map<std::int64_t, int> m_fingers;
    bool m_mouseHeld = false;
};

} // namespace kelvarra::platform
