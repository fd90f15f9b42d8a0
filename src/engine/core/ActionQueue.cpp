/*
 * Collects actions under a lock, counts down their delays and runs those that are due.
 */
#include "engine/core/ActionQueue.h"

#include "engine/core/Log.h"

namespace kelvarra::engine {

void ActionQueue::post(std::function<void()> action, float delay) {
    const std::scoped_lock lock(m_mutex);
    m_entries.push_back({std::move(action), delay});
}

void ActionQueue::runDue(float elapsed) {
    std::vector<Entry> due;
    {
        const std::scoped_lock lock(m_mutex);
        for (Entry& entry : std::exchange(m_entries, {})) {
            entry.remaining -= elapsed;
            (entry.remaining > 0 ? m_entries : due).push_back(std::move(entry));
        }
    }
    // The lock is released by now, so an action may post another without a deadlock; that one
    // waits for the next call.
    for (const Entry& entry : due) {
        log::guarded(entry.action);
    }
}

} // namespace kelvarra::engine
