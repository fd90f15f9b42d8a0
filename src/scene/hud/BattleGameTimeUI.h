#pragma once

#include "engine/core/Handle.h"
#include "engine/world/Component.h"

#include <string>

namespace kelvarra {

namespace engine {
class Object;
}

/// "M:SS" for whole seconds: 65 is "1:05", 600 is "10:00".
std::string ToMinuteSeconds(int seconds);

/// The battle clock, on the object whose child "Text" shows it.
class BattleGameTimeUI : public engine::Component {
public:
    engine::Handle<engine::Object> m_text;
    /// Whole seconds last shown; -1 before the first.
    int m_nCacheTime = -1;

    void OnStart() override;
    void OnFrame() override;
};

} // namespace kelvarra
