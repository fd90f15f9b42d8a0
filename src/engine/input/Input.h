#pragma once

#include "engine/device/InputDevice.h"

#include <glm/vec2.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvarra::engine {

class Engine;

/// A pointer that is down, or went up this frame. Positions are pixels from the bottom left of the screen.
struct PointerState {
    int id = 0;
    glm::vec2 position{};
    /// Where it went down.
    glm::vec2 pressPosition{};
    /// Moved since the last frame.
    glm::vec2 delta{};
    bool down = true;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

/// This frame's input, polled from the engine's `InputDevice` at the start of every frame. Without a device it
/// reports nothing and the game goes on.
class Input {
public:
    /// The mouse's pointer; every other pointer is a finger.
    static constexpr int kMousePointer = 0;

    explicit Input(Engine& engine);

    /// What happened since the last frame, oldest first.
    std::span<const InputEvent> events() const { return m_events; }

    bool held(Key key) const;
    bool pressed(Key key) const;
    bool released(Key key) const;
    /// How often it went down this frame, the system's repeats while it is held included: for keys that act again
    /// while held down.
    int downCount(Key key) const;
    /// A letter key, by the lower-case letter it types.
    static Key letter(char c) { return static_cast<Key>(c); }

    /// Pointers down now, and those released this frame, in the order they went down.
    std::span<const PointerState> pointers() const { return m_pointers; }
    const PointerState* pointer(int id) const;
    /// The mouse's last position when no button is held, if it has moved over the window.
    std::optional<glm::vec2> hover() const { return m_hover; }
    /// Whether a finger has gone down since the start: the device is then a touch device.
    bool touchSeen() const { return m_touchSeen; }

    /// Wheel movement this frame, positive away from the user.
    float wheel() const { return m_wheel; }
    /// Text typed this frame, in UTF-8.
    const std::string& text() const { return m_text; }
    /// The drawable size in pixels: from the latest resize, else from the graphics device when there is one.
    glm::ivec2 screenSize() const { return m_screenSize; }
    void setScreenSize(glm::ivec2 size) { m_screenSize = size; }

    /// Takes in one frame's events. The input phase does this with the device's events; a test may call it itself.
    void update(std::vector<InputEvent> events);

private:
    void apply(const PointerEvent& event);
    void apply(const KeyEvent& event);

    Engine& m_engine;
    std::vector<InputEvent> m_events;
    std::vector<Key> m_held;
    std::vector<Key> m_pressed;
    std::vector<Key> m_released;
    /// Every press and repeat of this frame.
    std::vector<Key> m_downs;
    std::vector<PointerState> m_pointers;
    std::optional<glm::vec2> m_hover;
    float m_wheel = 0;
    bool m_touchSeen = false;
    std::string m_text;
    glm::ivec2 m_screenSize{0, 0};
};

} // namespace kelvarra::engine
