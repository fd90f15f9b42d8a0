#pragma once

#include "engine/device/JavaBridge.h"

#include <functional>
#include <string>

namespace kelvarra::platform {

/// Shows a short message over the game; the interface toolkit fills it in. Until then the log shows it.
class Toasts {
public:
    virtual ~Toasts() = default;
    virtual void show(const std::string& text);
};

/// The Java side on a desktop, where there is no SDK: the init is answered with the channel "None" in a later frame,
/// and every other call shows a toast.
class DesktopJavaBridge : public engine::JavaBridge {
public:
    explicit DesktopJavaBridge(std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>())
        : m_toasts(std::move(toasts)) {}

    std::unique_ptr<engine::JavaObject> create(const std::string& className) override;

private:
    std::shared_ptr<Toasts> m_toasts;
};

} // namespace kelvarra::platform
