#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kelvarra::engine {

/// Keys by the character they type, or one of these for the rest.
enum class Key : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 0x1000,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Back, ///< the phone's back key; Escape on a desktop
};

/// A finger, or the mouse as pointer 0 (its left button) while a button is held. Positions are pixels from the bottom
/// left of the window, as the screen's positions are everywhere in the engine.
struct PointerEvent {
    enum class Kind : std::uint8_t { Down, Move, Up } kind = Kind::Move;
    int pointer = 0;
    glm::vec2 position{};
};
/// The mouse moved with no button held.
struct HoverEvent {
    glm::vec2 position{};
};
struct WheelEvent {
    float amount = 0; ///< positive away from the user
};
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};
/// Text typed, in UTF-8.
struct TextEvent {
    std::string text;
};
/// The window's drawable size changed.
struct ResizeEvent {
    glm::ivec2 size{};
};
struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, HoverEvent, WheelEvent, KeyEvent, TextEvent, ResizeEvent, QuitEvent>;

/// Where input comes from: the window, or a test that scripts it.
class InputDevice {
public:
    virtual ~InputDevice() = default;
    /// Everything that happened since the last call, oldest first.
    virtual std::vector<InputEvent> poll() = 0;
    /// Asks for typed text while a text field has the focus: a phone shows its keyboard. A desktop may ignore it.
    virtual void setTextInput(bool /*wanted*/) {}
};

} // namespace kelvarra::engine
