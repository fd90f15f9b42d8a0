#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

/// Makes the camera it sits on the main camera of a scene that has none.
class ResetMainCamera : public engine::Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    void OnCreate() override;
};

} // namespace kelvarra
