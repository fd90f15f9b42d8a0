#pragma once

#include "engine/device/JavaBridge.h"

#include <string>

namespace kelvarra::platform {

/// The Java side through JNI. The Java classes answer through the native method
/// `com.tarnwick.vq.sdk.Messages.send(String object, String method, String argument)`, which the bridge registers; the
/// message reaches the named scene object on the main thread in a later frame.
class JniJavaBridge : public engine::JavaBridge {
public:
    static constexpr const char* kMessagesClass = "com/tarnwick/vq/sdk/Messages";

    /// Uses the process's virtual machine, and starts one with this class path if there is none.
    explicit JniJavaBridge(const std::string& classPath = {});

    /// Throws when the class is missing or cannot be made.
    std::unique_ptr<engine::JavaObject> create(const std::string& className) override;
    /// Shows the toast over the game as the desktop does: a phone's own toasts belong to the packaged player, which
    /// this build does not make.
    void showToast(const std::string& text) override;
};

} // namespace kelvarra::platform
