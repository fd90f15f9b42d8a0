#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace kelvarra::engine {

/// Carries work from any thread to the main thread.
class ActionQueue {
public:
    /// Runs `action` at the start of a later frame, once `delay` seconds of scaled time have passed. Thread-safe.
    void post(std::function<void()> action, float delay = 0);

    /// Lets `elapsed` seconds pass and runs what is then due, in the order of posting.
    void runDue(float elapsed);

private:
    struct Entry {
        std::function<void()> action;
        float remaining;
    };

    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace kelvarra::engine
