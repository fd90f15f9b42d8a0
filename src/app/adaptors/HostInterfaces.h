#pragma once

// The host interfaces that script classes may implement through the adaptors, under the names scripts know them by.
// The scene component's adaptor takes the interface toolkit's pointer events and calls these on its script object.

#include "engine/reflect/Value.h"
#include "engine/ui/Pointer.h"
#include "engine/world/Component.h"
#include "view/IUnitIsLocal.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace kelvarra {

/// A pointer event as scripts see it: a record of its pointer, positions, movement, drag state and hit object.
engine::Value pointerEvent(const engine::PointerData& data);

/// What the interface toolkit calls on a component under the pointer. A pointer event is passed as a value.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const engine::Value& event) = 0;
};
class DragBeginHandler {
public:
    virtual ~DragBeginHandler() = default;
    virtual void OnDragBegin(const engine::Value& event) = 0;
};
class DragEndHandler {
public:
    virtual ~DragEndHandler() = default;
    virtual void OnDragEnd(const engine::Value& event) = 0;
};
/// Whether a ray through a screen point may hit the component.
class RayFilter {
public:
    virtual ~RayFilter() = default;
    virtual bool AcceptsRay(glm::vec2 screenPoint, const engine::Value& camera) = 0;
};
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnClick(const engine::Value& event) = 0;
};

/// A sequence walked one step at a time; a script routine reaches the engine as one.
class Enumerator {
public:
    virtual ~Enumerator() = default;
    virtual bool MoveNext() = 0;
    virtual void Reset() = 0;
    virtual engine::Value Current() = 0;
};
class Disposable {
public:
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
};
class Comparable {
public:
    virtual ~Comparable() = default;
    virtual int CompareTo(const engine::Value& other) = 0;
};
/// Yields bytes, as an encoded message does.
class ByteEnumerable {
public:
    virtual ~ByteEnumerable() = default;
    virtual std::shared_ptr<Enumerator> GetEnumerator() = 0;
};
class Equatable {
public:
    virtual ~Equatable() = default;
    virtual bool Equals(const engine::Value& other) = 0;
};

/// Runs the entries registered for each kind of pointer event. The interface toolkit calls the operations.
class EventTrigger : public engine::Component, public engine::PointerHandler {
public:
    enum class Kind { Click, Press, HoverIn, HoverOut, Release, Select, SelectedFrame, Drag, DragBegin, DragEnd };
    using Entry = std::function<void(const engine::Value& event)>;

    void add(Kind kind, Entry entry) { m_entries.emplace_back(kind, std::move(entry)); }

    virtual void OnClick(const engine::Value& event) { fire(Kind::Click, event); }
    virtual void OnPress(const engine::Value& event) { fire(Kind::Press, event); }
    virtual void OnHoverIn(const engine::Value& event) { fire(Kind::HoverIn, event); }
    virtual void OnHoverOut(const engine::Value& event) { fire(Kind::HoverOut, event); }
    virtual void OnRelease(const engine::Value& event) { fire(Kind::Release, event); }
    virtual void OnSelect(const engine::Value& event) { fire(Kind::Select, event); }
    virtual void OnSelectedFrame(const engine::Value& event) { fire(Kind::SelectedFrame, event); }
    virtual void OnDrag(const engine::Value& event) { fire(Kind::Drag, event); }
    virtual void OnDragBegin(const engine::Value& event) { fire(Kind::DragBegin, event); }
    virtual void OnDragEnd(const engine::Value& event) { fire(Kind::DragEnd, event); }

    /// Takes the interface toolkit's events to the operations above.
    void onPointer(engine::PointerEventKind kind, const engine::PointerData& data) override;

protected:
    void fire(Kind kind, const engine::Value& event) {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].first == kind) {
                m_entries[i].second(event);
            }
        }
    }

private:
    std::vector<std::pair<Kind, Entry>> m_entries;
};

/// Walks a script's enumerator as a routine: a number that it yields waits that many seconds, anything else a frame.
engine::Routine runEnumerator(std::shared_ptr<Enumerator> steps);

/// Declares the interfaces above for scripts.
void declareHostInterfaces();

} // namespace kelvarra
