#pragma once

namespace kelvarra {

/// Makes sure the application goes on in the start scene.
class StartScene {
public:
    static constexpr const char* kSceneName = "StartAppScene";

    /// Run once, after the first scene has loaded: loads the start scene unless it is the active one.
    static void Initialize();
};

} // namespace kelvarra
