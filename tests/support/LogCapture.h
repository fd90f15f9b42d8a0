#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace kelvarra::test {

/// Collects the log while it lives, in place of printing it.
class LogCapture {
public:
    using Lines = std::vector<std::string>;

    LogCapture()
        : m_previous(engine::log::redirect([this](engine::log::Level level, std::string_view message) {
              const std::scoped_lock lock(m_mutex);
              m_lines[static_cast<int>(level)].emplace_back(message);
          })) {}
    ~LogCapture() { engine::log::redirect(m_previous); }

    /// Each hands over the lines written since it was last asked.
    Lines infos() { return take(engine::log::Level::Info); }
    Lines warnings() { return take(engine::log::Level::Warning); }
    Lines errors() { return take(engine::log::Level::Error); }

private:
    Lines take(engine::log::Level level) {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_lines[static_cast<int>(level)], {});
    }

    std::mutex m_mutex;
    Lines m_lines[3];
    engine::log::Sink m_previous;
};

} // namespace kelvarra::test
