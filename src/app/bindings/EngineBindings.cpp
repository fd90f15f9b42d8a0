/*
 * Gives scripts the engine's basic services: world objects and transforms, frame time,
 * preferences, threads, JSON and notifications. declareEngineBindings runs three helpers that only
 * record callables. The engine, its services and the script domain are looked up inside those
 * callables, at the moment a script calls, so declaring does not depend on their being ready.
 */
#include "app/ScriptHosting.h"
#include "app/bindings/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "engine/notify/Facade.h"
#include "engine/reflect/Declare.h"
#include "engine/reflect/Json.h"
#include "engine/world/Object.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"
#include "net/socket/NetworkThreads.h"

namespace kelvarra {
namespace {

using engine::Object;
using engine::Transform;
using engine::Value;
using Function = std::function<void()>;

// Empty types that serve as distinct keys for `declare`: the members bound to them are static, so
// no object of them is needed. Preferences here is a different type from engine::Preferences,
// which is why the lambdas below spell out the namespace.
struct Time {};
struct MainThread {};
struct Thread {};
struct Json {};
struct Notifications {};
struct Preferences {};

// Objects and transforms are handed over as plain pointers, which carry no ownership and do not
// keep an object alive after Destroy. Active state is read through properties but changed through
// SetActive, and eulerAngles has no setter.
void declareObjects() {
    engine::Members<Object>()
        .method("new", [](const std::string& name) { return &Object::create(name); })
        .property("name", &Object::name, &Object::setName)
        .property("tag", &Object::tag, &Object::setTag)
        .property("layer", &Object::layer, &Object::setLayer)
        .property("transform", [](Object& self) { return &self.transform(); })
        .property("activeSelf", &Object::active)
        .property("activeInHierarchy", &Object::activeInHierarchy)
        .property("parent", &Object::parent)
        .method("SetActive", &Object::setActive)
        .method("SetParent", [](Object& self, Object* parent) { self.setParent(parent); })
        .method("Find", [](Object& self, const std::string& path) { return self.find(path); })
        .method("Destroy", [](Object& self) { self.destroy(); })
        .method("DontDestroyOnLoad", &Object::makePersistent);
    engine::Members<Transform>()
        .property("position", &Transform::position, &Transform::setPosition)
        .property("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
        .property("eulerAngles", &Transform::eulerAngles);
    // Each read asks frameTime() again, so a script gets the current values and not those from
    // declaration time. Of these, only timeScale can be assigned.
    engine::declare<Time>("Time")
        .staticProperty("deltaTime", [] { return engine::frameTime().delta(); })
        .staticProperty("time", [] { return engine::frameTime().now(); })
        .staticProperty("frameCount", [] { return engine::frameTime().frame(); })
        .staticProperty(
            "timeScale", [] { return engine::frameTime().scale(); },
            [](float scale) { engine::frameTime().setScale(scale); });
    engine::declare<Preferences>("Preferences")
        .method("GetString",
                [](const std::string& key) { return engine::service<engine::Preferences>().getString(key); })
        .method("SetString",
                [](const std::string& key, const std::string& value) {
                    engine::service<engine::Preferences>().setString(key, value);
                })
        .method("GetInt", [](const std::string& key) { return engine::service<engine::Preferences>().getInt(key); })
        .method("SetInt",
                [](const std::string& key, int value) { engine::service<engine::Preferences>().setInt(key, value); })
        .method("HasKey", [](const std::string& key) { return engine::service<engine::Preferences>().has(key); });
}

// Post comes with and without a delay, and the action is moved into the queue, since it has to
// outlive this call. Sleep takes milliseconds while the domain is given seconds: 250 becomes 0.25.
// Dividing by 1000.0 and not 1000 matters, as integer division would turn 250 into 0.
void declareThreads() {
    // Queued from any thread, run on the main thread in a later frame.
    engine::declare<MainThread>("MainThread")
        .method("Post", [](Function action) { engine::Engine::current().actions().post(std::move(action)); })
        .method("Post", [](Function action, float delay) {
            engine::Engine::current().actions().post(std::move(action), delay);
        });
    // A thread of the scripts' own ends when the network threads are stopped, at the latest.
    engine::declare<Thread>("Thread")
        .method("Start", [](Function work) { NetworkThreads::start([work](std::stop_token) { work(); }); })
        .method("Sleep", [](int milliseconds) { requireDomain().sleep(milliseconds / 1000.0); });
}

void declareData() {
    // Write passes the value through expanded() first and serialises that result, not the value as
    // the script handed it over.
    engine::declare<Json>("Json")
        .method("Parse", [](const std::string& text) { return engine::parseJson(text); })
        .method("Write", [](const Value& value) { return engine::writeJson(value.expanded()); });
    // Reaches the same Facade functions as the Facade type's bindings, but without an instance.
    // RemoveMediator returns nothing here, whereas the one on Facade passes the result back.
    engine::declare<Notifications>("Notifications")
        .method("Send", [](const std::string& name) { engine::Facade::send(name); })
        .method("Send", [](const std::string& name, Value body) { engine::Facade::send(name, std::move(body)); })
        .method("HasMediator", [](const std::string& name) { return engine::Facade::hasMediator(name); })
        .method("RegisterMediator",
                [](const std::shared_ptr<engine::Mediator>& mediator) { engine::Facade::registerMediator(mediator); })
        .method("RemoveMediator", [](const std::string& name) { engine::Facade::removeMediator(name); });
}

} // namespace

void declareEngineBindings() {
    declareObjects();
    declareThreads();
    declareData();
}

} // namespace kelvarra
