#pragma once

#include "engine/device/JavaBridge.h"

#include <string>

namespace kelvarra::platform {

/// The Java side on a desktop, where there is no SDK: the init is answered with the channel "None" in a later frame,
/// and every other call shows a toast that says it is not available. Toasts show at the bottom of the screen.
class DesktopJavaBridge : public engine::JavaBridge {
public:
    std::unique_ptr<engine::JavaObject> create(const std::string& className) override;
    void showToast(const std::string& text) override;
};

} // namespace kelvarra::platform
