#pragma once

#include "engine/world/Routine.h"

#include <cstdint>
#include <list>

namespace kelvarra::engine {

class Time;

/// Resumes the started routines once a frame, oldest first. A failure is logged and ends that routine only.
class Routines {
public:
    explicit Routines(const Time& time) : m_time(time) {}

    /// Takes the first step at once. `running` is cleared when the routine ends, and clearing it ends the routine.
    void start(Routine routine, std::shared_ptr<bool> running);
    void resumeAll();
    void stopAll();

private:
    struct Entry {
        Routine routine;
        std::shared_ptr<bool> running;
        std::int64_t startFrame;

        void step();
    };

    const Time& m_time;
    std::list<Entry> m_entries;
};

} // namespace kelvarra::engine
