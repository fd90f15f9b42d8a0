#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

/// The information, warning and error logs. All of it may be used from any thread.
namespace kelvarra::engine::log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view message);

inline void info(std::string_view message) {
    write(Level::Info, message);
}
inline void warning(std::string_view message) {
    write(Level::Warning, message);
}
inline void error(std::string_view message) {
    write(Level::Error, message);
}

/// Sends every later line to `sink`, or to standard error when it is empty. Returns the sink it replaces.
Sink redirect(Sink sink);

/// Runs `action` and logs an exception instead of passing it on. Returns whether the action ran to its end.
template <class Action>
bool guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& failure) {
        error(failure.what());
        return false;
    }
}

} // namespace kelvarra::engine::log
