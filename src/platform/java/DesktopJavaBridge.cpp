/*
 * Stands in for Java objects: every class name gives a DesktopObject, which knows the one method
 * "SDKInit" and reports the others in the log and a toast.
 */
#include "platform/java/DesktopJavaBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Toast.h"
#include "engine/world/World.h"

namespace kelvarra::platform {
namespace {

class DesktopObject : public engine::JavaObject {
public:
    explicit DesktopObject(std::string className) : m_className(std::move(className)) {}

    void call(const std::string& method, const std::vector<std::string>& /*arguments*/) override {
        if (method == "SDKInit") {
            // Posted rather than sent at once, so the caller finishes its own work before the
            // answer arrives.
            engine::Engine::current().actions().post(
                [] { engine::world().sendMessage("SDKManager", "OnSDKInit", "None"); });
            return;
        }
        engine::log::info(m_className + "." + method + " is not available here");
        engine::showToast(method + " is not available here");
    }

    std::string callForString(const std::string& method, const std::vector<std::string>& arguments) override {
        call(method, arguments);
        // Callers get an empty JSON object rather than an empty text, whatever the method,
        // "SDKInit" included.
        return "{}";
    }

private:
    std::string m_className;
};

} // namespace

std::unique_ptr<engine::JavaObject> DesktopJavaBridge::create(const std::string& className) {
    return std::make_unique<DesktopObject>(className);
}

void DesktopJavaBridge::showToast(const std::string& text) {
    engine::showToast(text);
}

} // namespace kelvarra::platform
