#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kelvarra::engine::script {

/// A recursive lock that can be let go entirely and taken again, as a sleeping script needs.
class RecursiveLock {
public:
    void lock();
    void unlock();
    bool try_lock();

    /// Lets go as often as the calling thread holds it; returns how often that was.
    int releaseAll();
    void reacquire(int depth);

private:
    std::mutex m_mutex;
    std::condition_variable m_free;
    std::thread::id m_owner;
    int m_depth = 0;
};

} // namespace kelvarra::engine::script
