#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace kelvarra::engine {

class Object;

enum class PointerEventKind : std::uint8_t { Down, Up, Click, DragBegin, Drag, DragEnd, Enter, Exit };

/// One pointer event. Positions are screen pixels from the bottom left.
struct PointerData {
    int pointer = 0;
    glm::vec2 position{};
    glm::vec2 pressPosition{};
    /// Moved since the last event of this pointer.
    glm::vec2 delta{};
    /// The interface element under the pointer now; null over the world.
    Object* hit = nullptr;
    bool dragging = false;
};

/// A component that takes pointer events. On an interface element, each event goes to the handlers of the nearest
/// object, from the one hit upward, that has a handler for that kind. A click is a press and release over the same
/// object without a drag in between.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool handles(PointerEventKind /*kind*/) const { return true; }
    virtual void onPointer(PointerEventKind kind, const PointerData& data) = 0;
};

/// A component anywhere in the world that takes the presses, clicks and drags of pointers that went down on no
/// interface element (enter and exit do not come). The battle camera's drag lives on one. The events come from the
/// `UiSystem`, which the application starts, as does the first canvas.
class WorldPointerHandler : public PointerHandler {};

/// Lets a component turn hits on its object, or on those below it, away: they then fall to what lies beneath.
class UiRaycastFilter {
public:
    virtual ~UiRaycastFilter() = default;
    virtual bool acceptsHit(glm::vec2 screenPosition) const = 0;
};

} // namespace kelvarra::engine
