#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

/// Shows the application's and the resources' versions on the text label beside it, as "1.4 build 220726.1".
class ShowVersion final : public engine::Component {
public:
    void OnFrame() override;
};

} // namespace kelvarra
