#include "engine/script/RecursiveLock.h"

namespace kelvarra::engine::script {

void RecursiveLock::lock() {
    reacquire(1);
}

void RecursiveLock::unlock() {
    const std::scoped_lock lock(m_mutex);
    if (--m_depth == 0) {
        m_owner = {};
        m_free.notify_one();
    }
}

bool RecursiveLock::try_lock() {
    const std::scoped_lock lock(m_mutex);
    const auto self = std::this_thread::get_id();
    if (m_depth != 0 && m_owner != self) {
        return false;
    }
    m_owner = self;
    ++m_depth;
    return true;
}

int RecursiveLock::releaseAll() {
    const std::scoped_lock lock(m_mutex);
    if (m_owner != std::this_thread::get_id()) {
        return 0;
    }
    const int depth = m_depth;
    m_depth = 0;
    m_owner = {};
    m_free.notify_one();
    return depth;
}

void RecursiveLock::reacquire(int depth) {
    if (depth == 0) {
        return;
    }
    std::unique_lock lock(m_mutex);
    const auto self = std::this_thread::get_id();
    m_free.wait(lock, [&] { return m_depth == 0 || m_owner == self; });
    m_owner = self;
    m_depth += depth;
}

} // namespace kelvarra::engine::script
