#pragma once

#include <string_view>

namespace kelvarra {

/// Logging and time for the battle, the network and the scripts.
class AppTools {
public:
    /// The information log, which is switched off: it writes nothing.
    static void Log(std::string_view /*message*/) {}
    static void LogError(std::string_view message);
    static void setTimeScale(float value);
};

} // namespace kelvarra
