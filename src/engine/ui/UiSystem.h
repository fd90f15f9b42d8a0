#pragma once

#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Pointer.h"
#include "engine/world/Component.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace kelvarra::engine {

class Engine;
class Input;
class Object;
class Pictures;
class UiCanvas;
class UiGraphic;

/// Runs the interface: lays it out, sends pointer events to the elements that the pointers hit and the rest to the
/// world's pointer handlers, keeps the keyboard focus, and draws the screen canvases. Its work in the input phase
/// follows the `Input` service's.
class UiSystem {
public:
    /// Pixels that a pointer must move from where it went down before it drags.
    static constexpr float kDragThreshold = 10;

    explicit UiSystem(Engine& engine);

    /// The screen's size in pixels, from the input; 1920 × 1080 before anything says otherwise.
    glm::vec2 screenSize() const;

    /// Running screen canvases that have no canvas above them, from back to front.
    std::vector<UiCanvas*> screenCanvases() const;
    /// The topmost graphic at a screen point that pointers hit, or null.
    UiGraphic* raycast(glm::vec2 screen) const;
    /// Every graphic there that pointers hit, from the front back.
    std::vector<UiGraphic*> raycastAll(glm::vec2 screen) const;
    /// Whether an interface element holds the pointer: it went down on one.
    bool pointerOverInterface(int pointer) const;
    /// Whether a screen point lies on an element that pointers hit, as for the wheel.
    bool overInterface(glm::vec2 screen) const { return raycast(screen) != nullptr; }

    /// Keyboard focus, for a text field; set by the element on its press and cleared by any other press.
    Component* focus() const { return m_focus.get(); }
    void setFocus(Component* component) { m_focus = component; }

    /// Sizes what follows its content, as the frame's drawing and pointer events need it.
    void refreshLayout();
    /// Adds every screen canvas to `list`, each in a pass of its own from `firstPass` on, and returns the next free
    /// pass. The render system calls it after the cameras.
    std::uint8_t drawScreens(DrawList& list, Pictures* pictures, std::uint8_t firstPass, glm::ivec2 target);

private:
    struct Press {
        Handle<Object> down;
        Handle<Object> click;
        Handle<Object> drag;
        Handle<Object> hover;
        glm::vec2 last{};
        bool world = false;
        bool dragging = false;
    };

    /// Draws the screen canvases over the cameras once the engine has a renderer.
    void joinRenderer();
    void dispatch();
    /// Calls `visitor` for each hit graphic from the front back, while it returns true.
    void visitHits(glm::vec2 screen, const std::function<bool(UiGraphic&)>& visitor) const;
    void pointerDown(int id, glm::vec2 position, Press& press);
    void pointerMoved(int id, glm::vec2 position, glm::vec2 pressPosition, Press& press);
    void pointerUp(int id, glm::vec2 position, glm::vec2 pressPosition, Press& press);
    void hover(int id, std::optional<glm::vec2> position, Press& press);
    void send(Object* target, PointerEventKind kind, const PointerData& data);
    void sendWorld(PointerEventKind kind, const PointerData& data);
    PointerData dataFor(int id, glm::vec2 position, glm::vec2 pressPosition, glm::vec2 delta, bool dragging) const;

    Engine& m_engine;
    Input& m_input;
    /// The screen canvases as the renderer's question about covers found them, for the drawing that follows it.
    std::vector<UiCanvas*> m_screensOfFrame;
    bool m_screensFound = false;
    std::map<int, Press> m_presses;
    /// The mouse's hover, apart from presses.
    Press m_mouse;
    Handle<Component> m_focus;
    bool m_joinedRenderer = false;
};

/// The nearest object, from `from` upward, with a running handler of `kind`; null when none has one.
Object* pointerTarget(Object* from, PointerEventKind kind);
/// The nearest object, from `from` upward, that handles any part of a drag: its begin, moves and end go there.
Object* dragTarget(Object* from);

} // namespace kelvarra::engine
