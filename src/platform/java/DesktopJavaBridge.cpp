#include "platform/java/DesktopJavaBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/world/World.h"

namespace kelvarra::platform {
namespace {

class DesktopObject : public engine::JavaObject {
public:
    DesktopObject(std::string className, std::shared_ptr<Toasts> toasts)
        : m_className(std::move(className)), m_toasts(std::move(toasts)) {}

    void call(const std::string& method, const std::vector<std::string>& /*arguments*/) override {
        if (method == "SDKInit") {
            engine::Engine::current().actions().post(
                [] { engine::world().sendMessage("SDKManager", "OnSDKInit", "None"); });
            return;
        }
        m_toasts->show(m_className + "." + method + " is not available here");
    }

    std::string callForString(const std::string& method, const std::vector<std::string>& arguments) override {
        call(method, arguments);
        return "{}";
    }

private:
    std::string m_className;
    std::shared_ptr<Toasts> m_toasts;
};

} // namespace

void Toasts::show(const std::string& text) {
    engine::log::info(text);
}

std::unique_ptr<engine::JavaObject> DesktopJavaBridge::create(const std::string& className) {
    return std::make_unique<DesktopObject>(className, m_toasts);
}

} // namespace kelvarra::platform
