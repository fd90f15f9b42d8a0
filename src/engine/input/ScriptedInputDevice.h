#pragma once

#include "engine/device/InputDevice.h"

#include <utility>

namespace kelvarra::engine {

/// Input that code writes: what was queued comes out at the next poll. For tests, and for input recorded earlier.
class ScriptedInputDevice final : public InputDevice {
public:
    std::vector<InputEvent> poll() override { return std::exchange(m_queued, {}); }
    void setTextInput(bool wanted) override { textInput = wanted; }

    void push(InputEvent event) { m_queued.push_back(std::move(event)); }
    void down(int pointer, glm::vec2 position) { push(PointerEvent{PointerEvent::Kind::Down, pointer, position}); }
    void move(int pointer, glm::vec2 position) { push(PointerEvent{PointerEvent::Kind::Move, pointer, position}); }
    void up(int pointer, glm::vec2 position) { push(PointerEvent{PointerEvent::Kind::Up, pointer, position}); }
    void hover(glm::vec2 position) { push(HoverEvent{position}); }
    void key(Key key, bool down) { push(KeyEvent{key, down}); }
    void type(std::string text) { push(TextEvent{std::move(text)}); }
    void resize(glm::ivec2 size) { push(ResizeEvent{size}); }

    /// What the last `setTextInput` asked for.
    bool textInput = false;

private:
    std::vector<InputEvent> m_queued;
};

} // namespace kelvarra::engine
