/*
 * Prepares a script domain for work with host code and supplies component lookups that understand
 * script classes. Once registered, a script's AddComponent or GetComponent call arrives here with
 * the scene object as the first argument and the class as the second. A script class is served
 * through a SceneComponentAdapter::Adaptor on the object, a host class by the object directly.
 * AddComponent ties the script object to its adaptor, and GetComponent finds it again through the
 * adaptor's instance.
 */
#include "app/ScriptRegistrations.h"

#include "app/adaptors/Adaptors.h"
#include "app/bindings/Bindings.h"
#include "engine/reflect/Convert.h"
#include "engine/world/Object.h"

namespace kelvarra {
namespace {

using engine::Value;
using engine::script::CallbackSignature;
using engine::script::ScriptDomain;
using Kind = CallbackSignature::Kind;

/// The signatures with which scripts hand functions to host code, in the order of registration.
const CallbackSignature kCallbacks[] = {
    {Kind::Conversion, "event listener ()"},
    {Kind::Callback, "(bool)"},
    {Kind::Callback, "(bool, bool)"},
    {Kind::Conversion, "request client: service initialised ()"},
    {Kind::Callback, "(string, string)"},
    {Kind::Conversion, "request client: service error (error text, transaction id)"},
    {Kind::Callback, "(object, string)"},
    {Kind::Conversion, "request client: success (data, transaction id)"},
    {Kind::Callback, "(interface event)"},
    {Kind::Conversion, "event listener (interface event)"},
    {Kind::Conversion, "thread start ()"},
    {Kind::Callback, "(float)"},
    {Kind::Conversion, "event listener (float)"},
    {Kind::Callback, "(bytes, int)"},
    {Kind::Callback, "(track entry)"},
    {Kind::Conversion, "skeleton track entry (track entry)"},
    {Kind::Callback, "(track entry, skeleton event)"},
    {Kind::Conversion, "skeleton track event (track entry, skeleton event)"},
    {Kind::Callback, "(scene, scene mode)"},
    {Kind::Callback, "(engine object)"},
    {Kind::Callback, "(FixVector3 list, bool)"},
    {Kind::Callback, "(int)"},
    {Kind::Conversion, "event listener (int)"},
    {Kind::Callback, "(string)"},
    {Kind::Conversion, "event listener (string)"},
    {Kind::Callback, "(asynchronous result)"},
    {Kind::Conversion, "asynchronous completion (asynchronous result)"},
    {Kind::Callback, "(Vector2)"},
    {Kind::Conversion, "event listener (Vector2)"},
    {Kind::Callback, "(stream)"},
    {Kind::Conversion, "TCPClientUtils.OnTCPReceiveDataDelegate (body)"},
    {Kind::Conversion, "TCPClientUtils.OnTCPInitedDelegate (successed)"},
    {Kind::Conversion, "AlertRequest.callBack ()"},
    {Kind::Conversion, "event listener (scene, scene mode)"},
    {Kind::Function, "(script object, script object) -> int"},
    {Kind::Conversion, "comparison (script object, script object) -> int"},
    {Kind::Conversion, "tween completion ()"},
    {Kind::Conversion, "request client: time-out (transaction id)"},
    {Kind::Conversion, "NavHelpUtils.NavHelpBuilder.CallBack ()"},
    {Kind::Function, "() -> Vector2"},
    {Kind::Conversion, "tween getter () -> Vector2"},
    {Kind::Conversion, "tween setter (Vector2)"},
};
// Adding or removing a signature above means changing this number too, or the build stops.
static_assert(std::size(kCallbacks) == 42);

// The receiver comes first in the arguments. An empty list is tested before the first element is
// read, and it ends in the same exception as a null object.
engine::Object& receiverOf(engine::Arguments arguments) {
    engine::Object* const object = arguments.empty() ? nullptr : engine::fromValue<engine::Object*>(arguments[0]);
    if (object == nullptr) {
        throw std::logic_error("null reference: the receiver is no scene object");
    }
    return *object;
}

// Yields the host class when the argument wraps an engine::Type, and null for an argument with no
// instance or with an instance of another type. The test compares descriptor addresses, so a value
// that wraps a scene object is not taken for a class.
const engine::Type* hostTypeOf(const Value& argument) {
    const engine::Instance* const instance = argument.instance();
    return instance != nullptr && instance->type == &engine::typeOf<engine::Type>()
               ? static_cast<const engine::Type*>(instance->address)
               : nullptr;
}

} // namespace

// Two arguments are the receiver and the class. Another count gives back an empty value, but only
// after the receiver has been checked, so a null receiver throws whatever the count.
Value AddComponent(ScriptDomain& domain, engine::Arguments arguments) {
    engine::Object& object = receiverOf(arguments);
    if (arguments.size() != 2) {
        return {};
    }
    if (const engine::script::ScriptType* const type = domain.scriptTypeOf(arguments[1])) {
        // The host half is the component that the scene object creates, so the two halves are
        // linked by hand: bind gives the component its script object, and attachHost gives the
        // script object its component.
        const engine::script::ScriptObject instance = domain.createBare(*type);
        auto& adaptor = object.addComponent<SceneComponentAdapter::Adaptor>();
        adaptor.bind(domain, instance);
        domain.attachHost(instance, engine::toValue(&adaptor));
        // Has to follow bind, because the adaptor's OnCreate does nothing while it has no
        // instance.
        adaptor.OnCreate();
        return engine::script::valueOf(instance);
    }
    const engine::Type* const host = hostTypeOf(arguments[1]);
    if (host == nullptr) {
        throw std::invalid_argument("AddComponent needs a class");
    }
    return engine::toValue(&object.addComponent(*host));
}

Value GetComponent(ScriptDomain& domain, engine::Arguments arguments) {
    const engine::Object& object = receiverOf(arguments);
    if (arguments.size() != 2) {
        return {};
    }
    if (const engine::script::ScriptType* const type = domain.scriptTypeOf(arguments[1])) {
        // Components are tried in the order of the object's list, and the first match wins.
        for (engine::Component* component : object.components()) {
            const auto* const adaptor = dynamic_cast<SceneComponentAdapter::Adaptor*>(component);
            // Types are compared by identity, so asking for a script base class does not find a
            // component whose script class derives from it. An adaptor that is not bound yet is
            // passed over before its type is read.
            if (adaptor != nullptr && adaptor->instance && adaptor->instance->type() == type) {
                return engine::script::valueOf(adaptor->instance);
            }
        }
        return {};
    }
    const engine::Type* const host = hostTypeOf(arguments[1]);
    if (host == nullptr) {
        throw std::invalid_argument("GetComponent needs a class");
    }
    return engine::toValue(object.getComponent(*host));
}

void registerScriptHost(ScriptDomain& domain) {
    registerAdaptors(domain);
    for (const CallbackSignature& signature : kCallbacks) {
        domain.registerCallback(signature);
    }
    const engine::Type& objectType = engine::typeOf<engine::Object>();
    // The lambdas capture the domain by reference, so they may be called only while that domain
    // exists.
    domain.redirect(objectType, "AddComponent",
                    [&domain](engine::Arguments arguments) { return AddComponent(domain, arguments); });
    domain.redirect(objectType, "GetComponent",
                    [&domain](engine::Arguments arguments) { return GetComponent(domain, arguments); });
    registerBindings(domain);
}

} // namespace kelvarra
