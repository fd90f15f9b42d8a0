/*
 * Passes each line to the redirected sink, or to a console logger on standard error when none is
 * set, with one lock around both the choice and the output.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace kelvarra::engine::log {
namespace {

struct Output {
    // Recursive, so that a sink which itself logs does not deadlock on its own thread.
    std::recursive_mutex mutex;
    Sink sink;
    spdlog::logger console{"kelvarra", std::make_shared<spdlog::sinks::stderr_sink_st>()};

    Output() { console.set_pattern("%T.%e [%l] %v"); }
};

/// Never destroyed, so that the destructors of other statics can still log.
Output& output() {
    static auto* const instance = new Output;
    return *instance;
}

spdlog::level::level_enum consoleLevel(Level level) {
    switch (level) {
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        // Shares the final return, which also covers a value outside the enumeration.
        break;
    }
    return spdlog::level::err;
}

} // namespace

void write(Level level, std::string_view message) {
    Output& out = output();
    const std::scoped_lock lock(out.mutex);
    if (out.sink) {
        out.sink(level, message);
    } else {
        out.console.log(consoleLevel(level), spdlog::string_view_t(message.data(), message.size()));
    }
}

Sink redirect(Sink sink) {
    const std::scoped_lock lock(output().mutex);
    // Swapped under the lock, so no other thread is still running the old sink when the caller
    // receives it.
    return std::exchange(output().sink, std::move(sink));
}

} // namespace kelvarra::engine::log
