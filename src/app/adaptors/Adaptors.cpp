/*
 * Carries calls from the host into script objects whose classes derive from host classes or
 * implement host interfaces. Each adaptor names the host types it stands for and makes a host
 * object tied to one script object; the overrides of that host object then forward to script
 * methods. Forwarding takes two forms: an OverrideRecord is given the base class call as a lambda
 * to fall back on, while a CachedMethod is given at most a default result. registerAdaptors makes
 * all of this known to a domain.
 */
#include "app/adaptors/Adaptors.h"

#include "engine/reflect/Declare.h"

namespace kelvarra {
namespace {

using engine::Value;
using engine::script::ScriptDomain;
using engine::script::ScriptObject;

template <class... Types>
std::vector<const engine::Type*> typesOf() {
    return {&engine::typeOf<Types>()...};
}

/// Makes the host object of class `Host` for a new script object, which will own it.
template <class Host>
Value bindNew(ScriptDomain& domain, const ScriptObject& instance) {
    // The host gets a weak reference because the script object owns it: with a strong one, each
    // would keep the other alive. bind comes before the value is returned, so no caller receives
    // an unbound host.
    auto host = std::make_shared<Host>();
    host->bind(domain, domain.weakReference(instance));
    return engine::toValue(host);
}

/// Lets the domain find the script object in a host object, and gives scripts its text.
template <class Host, class Base>
void declareHostObject(ScriptDomain& domain, const std::string& name) {
    // Only one base is declared for each host class: Protobuf3Adapter's is declared with
    // Comparable, although it implements ByteEnumerable too.
    engine::declare<Host, Base>(name).method("ToString", [](Host& host) { return host.scriptText(); });
    // The address is read back as a Host, so it has to point to the whole object and not to one of
    // its base parts, whose address can differ under multiple inheritance.
    domain.registerHostObjectType(engine::typeOf<Host>(),
                                  [](void* address) { return static_cast<Host*>(address)->instance; });
}

} // namespace

std::vector<const engine::Type*> FacadeAdapter::baseTypes() const {
    return typesOf<engine::Facade>();
}
Value FacadeAdapter::create(ScriptDomain& domain, ScriptObject instance) {
    return bindNew<Adapter>(domain, std::move(instance));
}

std::string MediatorAdapter::Adaptor::name() const {
    // The qualified Mediator::name() skips virtual dispatch; a plain name() in the lambda would
    // come straight back to this override. The same holds for the other base calls in this file.
    const Value result = s_name.run(*this, {}, [this] { return Value(Mediator::name()); });
    return engine::fromValue<std::string>(result);
}
std::vector<std::string> MediatorAdapter::Adaptor::interests() const {
    // The base list is wrapped so that it leaves run in the same form as a script's list, and one
    // conversion below serves both.
    const Value result = s_interests.run(*this, {}, [this] { return engine::toValue(Mediator::interests()); });
    return engine::fromValue<std::vector<std::string>>(result);
}
void MediatorAdapter::Adaptor::OnNotification(const engine::Notification& notification) {
    // Wraps a pointer, so the value is good only as long as the caller's notification lives.
    const Value arguments[] = {engine::toValue(&notification)};
    s_onNotification.run(*this, arguments, [&] {
        Mediator::OnNotification(notification);
        // The fallback has to yield a Value, so an operation without a result returns an empty
        // one.
        return Value();
    });
}
void MediatorAdapter::Adaptor::OnRegister() {
    s_onRegister.run(*this, {}, [this] {
        Mediator::OnRegister();
        return Value();
    });
}
void MediatorAdapter::Adaptor::OnRemove() {
    s_onRemove.run(*this, {}, [this] {
        Mediator::OnRemove();
        return Value();
    });
}
std::vector<const engine::Type*> MediatorAdapter::baseTypes() const {
    return typesOf<engine::Mediator>();
}
Value MediatorAdapter::create(ScriptDomain& domain, ScriptObject instance) {
    return bindNew<Adaptor>(domain, std::move(instance));
}

void ProxyAdapter::Adapter::OnRegister() {
    s_onRegister.run(*this, {}, [this] {
        Proxy::OnRegister();
        return Value();
    });
}
void ProxyAdapter::Adapter::OnRemove() {
    s_onRemove.run(*this, {}, [this] {
        Proxy::OnRemove();
        return Value();
    });
}
std::vector<const engine::Type*> ProxyAdapter::baseTypes() const {
    return typesOf<engine::Proxy>();
}
Value ProxyAdapter::create(ScriptDomain& domain, ScriptObject instance) {
    return bindNew<Adapter>(domain, std::move(instance));
}

void SceneComponentAdapter::Adaptor::OnCreate() {
    // The component can be created before it has a script object. This test lets that call pass,
    // and AddComponent calls again after bind.
    if (instance) {
        m_onCreate.forward(*this);
    }
}
bool SceneComponentAdapter::Adaptor::IsLocal() const {
    return engine::fromValue<bool>(m_isLocal.forward(*this, {}, false));
}
void SceneComponentAdapter::Adaptor::forwardEvent(CachedMethod& method, const Value& event) {
    // One slot serves drag, drag begin, drag end and click, so it holds the latest event until the
    // next one replaces it.
    m_args1[0] = event;
    method.forward(*this, m_args1);
}
bool SceneComponentAdapter::Adaptor::AcceptsRay(glm::vec2 screenPoint, const Value& camera) {
    // The const member does the work, since acceptsHit is const and could not call this one.
    return acceptsRay(screenPoint, camera);
}
bool SceneComponentAdapter::Adaptor::acceptsRay(glm::vec2 screenPoint, const Value& camera) const {
    m_args2[0] = engine::toValue(screenPoint);
    m_args2[1] = camera;
    // The default is true where IsLocal passes false: without an answer from the script, the point
    // counts as accepted.
    return engine::fromValue<bool>(m_acceptsRay.forward(*this, m_args2, true));
}
// Null marks a kind that scripts do not receive, and both handles and onPointer rely on that. A
// new kind needs a case here and a CachedMethod of its own.
CachedMethod* SceneComponentAdapter::Adaptor::methodFor(engine::PointerEventKind kind) const {
    switch (kind) {
    case engine::PointerEventKind::DragBegin:
        return &m_onDragBegin;
    case engine::PointerEventKind::Drag:
        return &m_onDrag;
    case engine::PointerEventKind::DragEnd:
        return &m_onDragEnd;
    case engine::PointerEventKind::Click:
        return &m_onClick;
    default:
        return nullptr;
    }
}
bool SceneComponentAdapter::Adaptor::handles(engine::PointerEventKind kind) const {
    CachedMethod* const method = methodFor(kind);
    // The order matters, as find is asked only when there are both a record and a script object. A
    // bound script with OnClick but no OnDrag answers true for Click and false for Drag.
    return method != nullptr && instance && method->find(*this).has_value();
}
void SceneComponentAdapter::Adaptor::onPointer(engine::PointerEventKind kind, const engine::PointerData& data) {
    if (CachedMethod* const method = methodFor(kind)) {
        // Uses the same records as the OnDrag and OnClick family of overrides, so an event ends in
        // the same script method whichever way it came in.
        forwardEvent(*method, pointerEvent(data));
    }
}
bool SceneComponentAdapter::Adaptor::acceptsHit(glm::vec2 screenPosition) const {
    // This hit test brings no camera, so the script's AcceptsRay gets an empty value as its second
    // argument.
    return acceptsRay(screenPosition, {});
}
std::vector<const engine::Type*> SceneComponentAdapter::baseTypes() const {
    // PointerHandler and UiRaycastFilter are bases of the host class too, but they are not listed:
    // they serve the interface toolkit and are not offered to script classes.
    return typesOf<engine::Component, IUnitIsLocal, DragHandler, DragBeginHandler, DragEndHandler, RayFilter,
                   ClickHandler>();
}
Value SceneComponentAdapter::create(ScriptDomain& domain, ScriptObject instance) {
    // The component made here is not added to a scene object; AddComponent gets its own through
    // the object's addComponent.
    return bindNew<Adaptor>(domain, std::move(instance));
}

bool IEnumeratorAdapter::Adaptor::MoveNext() {
    // Without an answer from the script the enumeration ends, since false means that there is no
    // further element.
    return engine::fromValue<bool>(m_moveNext.forward(*this, {}, false));
}
std::vector<const engine::Type*> IEnumeratorAdapter::baseTypes() const {
    return typesOf<Enumerator, Disposable>();
}
Value IEnumeratorAdapter::create(ScriptDomain& domain, ScriptObject instance) {
    return bindNew<Adaptor>(domain, std::move(instance));
}

int Protobuf3Adapter::Adaptor::CompareTo(const Value& other) {
    m_data1[0] = other;
    // The default is 0, the result for equal order.
    return engine::fromValue<int>(m_compareTo.forward(*this, m_data1, 0));
}
std::shared_ptr<Enumerator> Protobuf3Adapter::Adaptor::GetEnumerator() {
    // The plain name is tried first, then the name qualified with the interface, so a class that
    // defines only the qualified one is still found. Lookup and call both go through the global
    // appdomain, which must be set by then.
    auto method = appdomain->findMethod(scriptType(), "GetEnumerator", 0);
    if (!method) {
        method = appdomain->findMethod(scriptType(), "ByteEnumerable.GetEnumerator", 0);
    }
    if (!method) {
        return nullptr;
    }
    const Value result = appdomain->invoke(method, engine::script::valueOf(instance));
    if (result.isNil()) {
        return nullptr;
    }
    // A nil result has already returned null above, so reaching the throw means that the script
    // returned something real that is no enumerator.
    const Value host = result.expanded();
    if (host.instance() == nullptr || !host.instance()->type->derivesFrom(engine::typeOf<Enumerator>())) {
        throw std::bad_cast();
    }
    return engine::fromValue<std::shared_ptr<Enumerator>>(host);
}
std::vector<const engine::Type*> Protobuf3Adapter::baseTypes() const {
    return typesOf<Comparable, ByteEnumerable>();
}
Value Protobuf3Adapter::create(ScriptDomain& domain, ScriptObject instance) {
    return bindNew<Adaptor>(domain, std::move(instance));
}

// Expands to one override: Operation names both the member and the base call, and record is the
// OverrideRecord to run. A new event needs a declaration and a record in Adaptors.h as well as a
// line below.
#define KELVARRA_TRIGGER_OPERATION(Operation, record)                                                                  \
    void EventTriggerAdapter::Adaptor::Operation(const Value& event) {                                                 \
        const Value arguments[] = {event};                                                                             \
        record.run(*this, arguments, [&] {                                                                             \
            EventTrigger::Operation(event);                                                                            \
            return Value();                                                                                            \
        });                                                                                                            \
    }
// For this line, the event goes into a one-element array, s_onClick runs with it, and
// EventTrigger::OnClick is the fallback.
KELVARRA_TRIGGER_OPERATION(OnClick, s_onClick)
KELVARRA_TRIGGER_OPERATION(OnPress, s_onPress)
KELVARRA_TRIGGER_OPERATION(OnHoverIn, s_onHoverIn)
KELVARRA_TRIGGER_OPERATION(OnHoverOut, s_onHoverOut)
KELVARRA_TRIGGER_OPERATION(OnRelease, s_onRelease)
KELVARRA_TRIGGER_OPERATION(OnSelect, s_onSelect)
KELVARRA_TRIGGER_OPERATION(OnSelectedFrame, s_onSelectedFrame)
#undef KELVARRA_TRIGGER_OPERATION

std::vector<const engine::Type*> EventTriggerAdapter::baseTypes() const {
    return typesOf<EventTrigger>();
}
Value EventTriggerAdapter::create(ScriptDomain& domain, ScriptObject instance) {
    return bindNew<Adaptor>(domain, std::move(instance));
}

bool IEquatableAdapter::Adaptor::Equals(const Value& other) {
    // Built for each call, unlike the member slot of CompareTo, so the adaptor itself holds no
    // value after the comparison.
    const Value arguments[] = {other};
    return engine::fromValue<bool>(m_equals.forward(*this, arguments, false));
}
std::vector<const engine::Type*> IEquatableAdapter::baseTypes() const {
    return typesOf<Equatable>();
}
Value IEquatableAdapter::create(ScriptDomain& domain, ScriptObject instance) {
    return bindNew<Adaptor>(domain, std::move(instance));
}

void registerAdaptors(ScriptDomain& domain) {
    // The declared names follow the spelling of the C++ classes: Adapter for the facade and the
    // proxy, Adaptor for the rest.
    declareHostObject<FacadeAdapter::Adapter, engine::Facade>(domain, "FacadeAdapter.Adapter");
    declareHostObject<MediatorAdapter::Adaptor, engine::Mediator>(domain, "MediatorAdapter.Adaptor");
    declareHostObject<ProxyAdapter::Adapter, engine::Proxy>(domain, "ProxyAdapter.Adapter");
    declareHostObject<SceneComponentAdapter::Adaptor, engine::Component>(domain, "SceneComponentAdapter.Adaptor");
    declareHostObject<IEnumeratorAdapter::Adaptor, Enumerator>(domain, "IEnumeratorAdapter.Adaptor");
    declareHostObject<Protobuf3Adapter::Adaptor, Comparable>(domain, "Protobuf3Adapter.Adaptor");
    declareHostObject<EventTriggerAdapter::Adaptor, EventTrigger>(domain, "EventTriggerAdapter.Adaptor");
    declareHostObject<IEquatableAdapter::Adaptor, Equatable>(domain, "IEquatableAdapter.Adaptor");

    // Ownership of the adaptors passes to the domain. The override records are static members, so
    // they do not belong to these objects and are shared by every domain registered in the
    // process.
    domain.registerAdaptor(std::make_unique<FacadeAdapter>());
    domain.registerAdaptor(std::make_unique<MediatorAdapter>());
    domain.registerAdaptor(std::make_unique<ProxyAdapter>());
    domain.registerAdaptor(std::make_unique<SceneComponentAdapter>());
    domain.registerAdaptor(std::make_unique<IEnumeratorAdapter>());
    domain.registerAdaptor(std::make_unique<Protobuf3Adapter>());
    domain.registerAdaptor(std::make_unique<EventTriggerAdapter>());
    domain.registerAdaptor(std::make_unique<IEquatableAdapter>());
}

} // namespace kelvarra
