#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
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
              {
                  const std::scoped_lock lock(m_mutex);
                  m_lines[static_cast<int>(level)].emplace_back(message);
              }
              m_written.notify_all();
          })) {}
    ~LogCapture() { engine::log::redirect(m_previous); }

    /// Each hands over the lines written since it was last asked.
    Lines infos() { return take(engine::log::Level::Info); }
    Lines warnings() { return take(engine::log::Level::Warning); }
    Lines errors() { return take(engine::log::Level::Error); }

    /// Waits until another thread has written an error line containing `part`, and takes the errors written so far.
    /// False when none came within a minute.
    bool awaitError(std::string_view part) {
        std::unique_lock lock(m_mutex);
        Lines& errors = m_lines[static_cast<int>(engine::log::Level::Error)];
        const auto hasIt = [&] {
            return std::ranges::any_of(errors,
                                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
        };
        const bool arrived = m_written.wait_for(lock, std::chrono::minutes(1), hasIt);
        errors.clear();
        return arrived;
    }

private:
    Lines take(engine::log::Level level) {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_lines[static_cast<int>(level)], {});
    }

    std::mutex m_mutex;
    std::condition_variable m_written;
    Lines m_lines[3];
    engine::log::Sink m_previous;
};

} // namespace kelvarra::test
