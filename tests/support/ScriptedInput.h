#pragma once

#include "engine/device/InputDevice.h"

namespace kelvarra::test {

/// Input that a test feeds; the next poll hands it over.
class ScriptedInput final : public engine::InputDevice {
public:
    void feed(engine::InputEvent event) { m_pending.push_back(std::move(event)); }

    std::vector<engine::InputEvent> poll() override { return std::exchange(m_pending, {}); }

private:
    std::vector<engine::InputEvent> m_pending;
};

} // namespace kelvarra::test
