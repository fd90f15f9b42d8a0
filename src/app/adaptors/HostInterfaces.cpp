/*
 * Turns pointer events into script values, steps script enumerators as engine routines, and
 * declares the host interfaces and notification classes to scripts. A pointer event enters at
 * onPointer, is packed once by pointerEvent, and goes to the virtual operation for its kind, which
 * runs the matching entries unless a subclass overrides it. runEnumerator stands apart from that
 * path and needs only an Enumerator.
 */
#include "app/adaptors/HostInterfaces.h"

#include "engine/notify/Facade.h"
#include "engine/reflect/Declare.h"
#include "engine/world/Object.h"

namespace kelvarra {

// The keys are the names that scripts read, so renaming one breaks the scripts that use it.
engine::Value pointerEvent(const engine::PointerData& data) {
    engine::Value::Record record;
    record.entries = {{"pointer", data.pointer},
                      {"position", engine::toValue(data.position)},
                      {"pressPosition", engine::toValue(data.pressPosition)},
                      {"delta", engine::toValue(data.delta)},
                      {"hit", engine::toValue(data.hit)},
                      {"dragging", data.dragging}};
    return engine::Value(std::move(record));
}

// The operations are virtual, so a subclass's override receives the event in place of the
// registered entries. The names change on the way: Down becomes OnPress and so runs the Press
// entries, Enter becomes OnHoverIn. A kind without a case here passes without effect.
void EventTrigger::onPointer(engine::PointerEventKind kind, const engine::PointerData& data) {
    using enum engine::PointerEventKind;
    const engine::Value event = pointerEvent(data);
    switch (kind) {
    case Down:
        return OnPress(event);
    case Up:
        return OnRelease(event);
    case Click:
        return OnClick(event);
    case DragBegin:
        return OnDragBegin(event);
    case Drag:
        return OnDrag(event);
    case DragEnd:
        return OnDragEnd(event);
    case Enter:
        return OnHoverIn(event);
    case Exit:
        return OnHoverOut(event);
    }
}

// The pointer is taken by value, so the routine's frame shares ownership and the enumerator
// outlives the waits. MoveNext comes before each Current, the first included; a null enumerator
// ends the routine at once.
engine::Routine runEnumerator(std::shared_ptr<Enumerator> steps) {
    while (steps && steps->MoveNext()) {
        const engine::Value current = steps->Current();
        // A number may be held as a real or as an integer, so both are asked for: a yielded 0.5 or
        // 2 waits that many seconds, while null or a text waits for the next frame.
        if (current.real() != nullptr || current.integer() != nullptr) {
            co_await engine::seconds(engine::fromValue<float>(current));
        } else {
            co_await engine::nextFrame();
        }
    }
}

void declareHostInterfaces() {
    using engine::declare;
    using engine::Value;
    declare<IUnitIsLocal>("IUnitIsLocal").method("IsLocal", &IUnitIsLocal::IsLocal);
    // These five interfaces are declared by name alone, which adds no callable methods for scripts
    // here.
    declare<DragHandler>("DragHandler");
    declare<DragBeginHandler>("DragBeginHandler");
    declare<DragEndHandler>("DragEndHandler");
    declare<RayFilter>("RayFilter");
    declare<ClickHandler>("ClickHandler");
    declare<Enumerator>("Enumerator")
        .method("MoveNext", &Enumerator::MoveNext)
        .method("Reset", &Enumerator::Reset)
        .property("Current", &Enumerator::Current);
    declare<Disposable>("Disposable").method("Dispose", &Disposable::Dispose);
    declare<Comparable>("Comparable").method("CompareTo", &Comparable::CompareTo);
    declare<ByteEnumerable>("ByteEnumerable").method("GetEnumerator", &ByteEnumerable::GetEnumerator);
    declare<Equatable>("Equatable").method("Equals", &Equatable::Equals);
    declare<EventTrigger, engine::Component>("EventTrigger")
        .method("OnPress", &EventTrigger::OnPress)
        .method("OnRelease", &EventTrigger::OnRelease)
        .method("OnClick", &EventTrigger::OnClick)
        .method("OnDrag", &EventTrigger::OnDrag);

    // Each lambda takes a Facade so that scripts can call it on an instance, then ignores it,
    // because the Facade functions are static. SendNotification is declared twice, with and
    // without a body.
    declare<engine::Facade>("Facade")
        .method("SendNotification", [](engine::Facade&, const std::string& name) { engine::Facade::send(name); })
        .method("SendNotification",
                [](engine::Facade&, const std::string& name, Value body) { engine::Facade::send(name, body); })
        .method("RegisterMediator",
                [](engine::Facade&, const std::shared_ptr<engine::Mediator>& mediator) {
                    engine::Facade::registerMediator(mediator);
                })
        .method("RetrieveMediator",
                [](engine::Facade&, const std::string& name) { return engine::Facade::findMediator(name); })
        .method("HasMediator",
                [](engine::Facade&, const std::string& name) { return engine::Facade::hasMediator(name); })
        .method("RemoveMediator",
                [](engine::Facade&, const std::string& name) { return engine::Facade::removeMediator(name); })
        .method(
            "RegisterProxy",
            [](engine::Facade&, const std::shared_ptr<engine::Proxy>& proxy) { engine::Facade::registerProxy(proxy); })
        .method("RetrieveProxy",
                [](engine::Facade&, const std::string& name) { return engine::Facade::findProxy(name); })
        .method("RemoveProxy",
                [](engine::Facade&, const std::string& name) { return engine::Facade::removeProxy(name); });
    declare<engine::Mediator>("Mediator")
        .property("name", &engine::Mediator::name, &engine::Mediator::setName)
        .property("view", &engine::Mediator::view, &engine::Mediator::setView)
        .method("OnRegister", &engine::Mediator::OnRegister)
        .method("OnRemove", &engine::Mediator::OnRemove)
        .method("OnNotification", &engine::Mediator::OnNotification);
    declare<engine::Proxy>("Proxy")
        .property("name", &engine::Proxy::name, &engine::Proxy::setName)
        .property("data", &engine::Proxy::data, &engine::Proxy::setData)
        .method("OnRegister", &engine::Proxy::OnRegister)
        .method("OnRemove", &engine::Proxy::OnRemove);
    declare<engine::Notification>("Notification")
        .field("name", &engine::Notification::name)
        .field("body", &engine::Notification::body)
        .field("type", &engine::Notification::type);
}

} // namespace kelvarra
