#pragma once

#include <functional>
#include <stop_token>

namespace kelvarra {

/// Owns the threads of all socket clients.
///
/// A client never waits for its thread: it may be closed from its own callback, or by a script that holds the lock
/// which that callback is waiting for. It only asks the thread to stop, and the thread is joined here later.
class NetworkThreads {
public:
    /// Runs `work` on a new thread. It must return soon after a stop is requested through the returned source.
    static std::stop_source start(std::function<void(std::stop_token)> work);

    /// Stops every thread and waits for it; afterwards no callback runs or is still held.
    /// Call it before destroying what the callbacks use, and without holding a lock that they take.
    static void stopAll();
};

} // namespace kelvarra
