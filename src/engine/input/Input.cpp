/*
 * Turns the device's events into the state that game code asks about during a frame. The input
 * phase polls the device and hands the events to update, which first clears what belongs to the
 * last frame and then applies the new events in order. Held keys, pointers that are down, the
 * hover position and touchSeen carry over from frame to frame; presses, releases, wheel and text
 * do not.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/device/GraphicsDevice.h"

#include <algorithm>

namespace kelvarra::engine {
namespace {

// Joins the lambdas into one callable, so std::visit picks the handler by the event's type; an
// event type that no handler accepts does not compile.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Clang 16 deduces no aggregate's arguments by itself.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

bool contains(const std::vector<Key>& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace

Input::Input(Engine& engine) : m_engine(engine) {
    // The callback keeps `this`, so the Input must stay where it is for as long as the engine runs
    // this phase. Without a device, update still runs with no events, which ends the last frame's
    // presses and releases.
    engine.on(Phase::Input, [this] {
        InputDevice* const device = m_engine.findService<InputDevice>();
        update(device != nullptr ? device->poll() : std::vector<InputEvent>{});
    });
}

bool Input::held(Key key) const {
    return contains(m_held, key);
}

bool Input::pressed(Key key) const {
    return contains(m_pressed, key);
}

bool Input::released(Key key) const {
    return contains(m_released, key);
}

int Input::downCount(Key key) const {
    return static_cast<int>(std::ranges::count(m_downs, key));
}

// The result points into m_pointers, so do not keep it past the next update, which may erase or
// move the entries.
const PointerState* Input::pointer(int id) const {
    const auto found = std::ranges::find(m_pointers, id, &PointerState::id);
    return found != m_pointers.end() ? &*found : nullptr;
}

void Input::update(std::vector<InputEvent> events) {
    // A released pointer stays for the rest of its frame and goes here. That is also why
    // releasedThisFrame needs no reset below: whatever has it set is no longer down.
    std::erase_if(m_pointers, [](const PointerState& pointer) { return !pointer.down; });
    for (PointerState& pointer : m_pointers) {
        pointer.delta = {};
        pointer.pressedThisFrame = false;
    }
    m_pressed.clear();
    m_released.clear();
    m_downs.clear();
    m_wheel = 0;
    m_text.clear();
    // Read before the events, so that a resize among them has the last word for this frame.
    if (const GraphicsDevice* const graphics = m_engine.findService<GraphicsDevice>()) {
        m_screenSize = graphics->pixelSize();
    }
    m_events = std::move(events);
    for (const InputEvent& event : m_events) {
        std::visit(Overloaded{
                       [this](const PointerEvent& pointer) { apply(pointer); },
                       [this](const HoverEvent& hover) { m_hover = hover.position; },
                       [this](const WheelEvent& wheel) { m_wheel += wheel.amount; },
                       [this](const KeyEvent& key) { apply(key); },
                       [this](const TextEvent& text) { m_text += text.text; },
                       [this](const ResizeEvent& resize) { m_screenSize = resize.size; },
                       [this](const QuitEvent&) { m_engine.quit(); },
                   },
                   event);
    }
}

void Input::apply(const PointerEvent& event) {
    auto found = std::ranges::find(m_pointers, event.pointer, &PointerState::id);
    if (event.kind == PointerEvent::Kind::Down) {
        // A second Down for a pointer that is already down changes neither its press position nor
        // its delta.
        if (found == m_pointers.end() || !found->down) {
            // A pointer that went up and down again within one frame starts afresh.
            if (found != m_pointers.end()) {
                m_pointers.erase(found);
            }
            m_pointers.push_back({event.pointer, event.position, event.position, {}, true, true, false});
        }
        if (event.pointer == kMousePointer) {
            m_hover.reset();
        }
        m_touchSeen = m_touchSeen || event.pointer != kMousePointer;
        return;
    }
    if (found == m_pointers.end() || !found->down) {
        return; // a move or release of a pointer that never went down here
    }
    // Adds up over the frame: moves from (10, 10) to (13, 10) and on to (13, 14) leave a delta of
    // (3, 4). An Up counts its own movement too.
    found->delta += event.position - found->position;
    found->position = event.position;
    if (event.kind == PointerEvent::Kind::Up) {
        found->down = false;
        found->releasedThisFrame = true;
        // The mouse is still over the window after its button goes up, so it hovers again from
        // there; a lifted finger does not.
        if (event.pointer == 0) {
            m_hover = event.position;
        }
    }
}

void Input::apply(const KeyEvent& event) {
    if (event.down) {
        // Repeats are counted here but are not new presses: a Down and two repeats in one frame
        // give a downCount of 3 and one entry in m_pressed.
        m_downs.push_back(event.key);
        if (!contains(m_held, event.key)) {
            m_held.push_back(event.key);
            m_pressed.push_back(event.key);
        }
        return;
    }
    // A key pressed and released within one frame is in both m_pressed and m_released but no
    // longer held. A release without a known press is ignored.
    if (contains(m_held, event.key)) {
        std::erase(m_held, event.key);
        m_released.push_back(event.key);
    }
}

} // namespace kelvarra::engine
