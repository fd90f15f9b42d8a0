/*
 * Holds the started routines in a list and steps them until their shared flag is cleared, by their
 * end, a failure or a stop from outside.
 */
#include "engine/world/Routines.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace kelvarra::engine {

void Routines::Entry::step() {
    // Stays false if the step throws, which ends the routine.
    bool goesOn = false;
    log::guarded([&] { goesOn = routine.step(); });
    *running = *running && goesOn;
}

void Routines::start(Routine routine, std::shared_ptr<bool> running) {
    m_entries.push_back({std::move(routine), std::move(running), m_time.frame()});
    m_entries.back().step();
}

void Routines::resumeAll() {
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        // A routine started in this frame has already taken its step.
        if (*entry->running && entry->startFrame != m_time.frame()) {
            entry->step();
        }
        entry = *entry->running ? std::next(entry) : m_entries.erase(entry);
    }
}

void Routines::stopAll() {
    for (const Entry& entry : std::exchange(m_entries, {})) {
        *entry.running = false;
    }
}

} // namespace kelvarra::engine
