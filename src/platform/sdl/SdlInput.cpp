/*
 * Drains SDL's event queue and turns it into the engine's input events. Each `poll` takes events
 * until none is left and passes them one by one through `translate`, which hands mouse and finger
 * events to helpers. Positions come out in pixels with y counted upward from the bottom edge. The
 * state of the left button and the numbers of touching fingers are kept between polls, so that
 * moves and releases are matched to their presses. The mouse is pointer 0 and fingers count from
 * 1.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/sdl/SdlContext.h"

#include <SDL.h>

#include <algorithm>

namespace kelvarra::platform {
namespace {

using engine::Key;

Key keyOf(SDL_Keycode code) {
    // Keys that type no character have SDL codes far above 0x7F, so they need a case here; without
    // one they become `Key::None` and are dropped by `translate`. Left and right modifiers are
    // merged into one key.
    switch (code) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Control;
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_KP_ENTER:
        return Key::Return;
    default:
        break;
    }
    // Below that, SDL's key codes are the characters the keys type, as ours are.
    return code > 0 && code < 0x80 ? static_cast<Key>(code) : Key::None;
}

} // namespace

SdlInput::SdlInput(std::shared_ptr<SdlContext> context) : m_context(std::move(context)) {
    // SDL sends `SDL_TEXTINPUT` events only while text input is on.
    SDL_StartTextInput();
}

std::vector<engine::InputEvent> SdlInput::poll() {
    std::vector<engine::InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        translate(event, events);
    }
    return events;
}

void SdlInput::translate(const SDL_Event& event, std::vector<engine::InputEvent>& events) {
    switch (event.type) {
    case SDL_QUIT:
        events.emplace_back(engine::QuitEvent{});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The size is asked of the context because the event carries window units, which
            // differ from pixels on a scaled display.
            events.emplace_back(engine::ResizeEvent{m_context->pixelSize()});
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const Key key = keyOf(event.key.keysym.sym); key != Key::None) {
            // Repeats that SDL sends while a key is held are not filtered, so one press can give
            // several down events before its up.
            events.emplace_back(engine::KeyEvent{key, event.type == SDL_KEYDOWN});
        }
        break;
    case SDL_TEXTINPUT:
        events.emplace_back(engine::TextEvent{event.text.text});
        break;
    case SDL_MOUSEWHEEL: {
        const float amount = event.wheel.preciseY;
        // A flipped wheel reports its amount with the sign reversed; negating it gives the same
        // direction on either setting.
        events.emplace_back(engine::WheelEvent{event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -amount : amount});
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        translateMouse(event, events);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        translateFinger(event, events);
        break;
    default:
        break;
    }
}

void SdlInput::translateMouse(const SDL_Event& event, std::vector<engine::InputEvent>& events) {
    using Kind = engine::PointerEvent::Kind;
    if (event.type == SDL_MOUSEMOTION) {
        const glm::vec2 at = fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // Motion counts as a drag only while the left button is held; otherwise it is a hover,
        // which carries no pointer number.
        if (m_mouseHeld) {
            events.emplace_back(engine::PointerEvent{Kind::Move, 0, at});
        } else {
            events.emplace_back(engine::HoverEvent{at});
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A press while already held, or a release without a press, changes nothing and is dropped, so
    // downs and ups strictly alternate.
    if (down == m_mouseHeld) {
        return;
    }
    m_mouseHeld = down;
    const glm::vec2 at = fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    events.emplace_back(engine::PointerEvent{down ? Kind::Down : Kind::Up, 0, at});
}

void SdlInput::translateFinger(const SDL_Event& event, std::vector<engine::InputEvent>& events) {
    using Kind = engine::PointerEvent::Kind;
    const glm::vec2 size = m_context->pixelSize();
    // SDL gives finger positions as fractions of the window with y downward. On 800 by 600 pixels,
    // (0.25, 0.25) becomes (200, 450).
    const glm::vec2 at{event.tfinger.x * size.x, (1.0F - event.tfinger.y) * size.y};
    const std::int64_t finger = event.tfinger.fingerId;
    if (event.type == SDL_FINGERDOWN) {
        events.emplace_back(engine::PointerEvent{Kind::Down, pointerFor(finger), at});
        return;
    }
    const auto found = m_fingers.find(finger);
    // Moves and releases of a finger whose press was not seen have no pointer number and are
    // ignored.
    if (found == m_fingers.end()) {
        return;
    }
    // Copied out first, because erasing the entry invalidates `found`. Once erased, the number is
    // free for the next finger.
    const int pointer = found->second;
    if (event.type == SDL_FINGERUP) {
        m_fingers.erase(found);
        events.emplace_back(engine::PointerEvent{Kind::Up, pointer, at});
    } else {
        events.emplace_back(engine::PointerEvent{Kind::Move, pointer, at});
    }
}

glm::vec2 SdlInput::fromWindow(float x, float y) const {
    const glm::vec2 scale = m_context->pixelScale();
    const auto height = static_cast<float>(m_context->pixelSize().y);
    // Scales window units to pixels, then flips y: with scale 2 and a height of 1200 pixels, (100,
    // 50) becomes (200, 1100).
    return {x * scale.x, height - y * scale.y};
}

/// The lowest number from 1 that no finger holds.
int SdlInput::pointerFor(std::int64_t finger) {
    int pointer = 1;
    // With 1 and 3 held, the next finger gets 2. Starting from 1 keeps fingers apart from the
    // mouse.
    while (std::ranges::any_of(m_fingers, [pointer](const auto& entry) { return entry.second == pointer; })) {
        ++pointer;
    }
    m_fingers[finger] = pointer;
    return pointer;
}

} // namespace kelvarra::platform
