#include "net/socket/NetworkThreads.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace kelvarra {
namespace {

struct NetworkThread {
    std::atomic<bool> finished = false;
    std::jthread thread;
};

struct NetworkThreadList {
    std::mutex mutex;
    std::list<NetworkThread> threads;
};

NetworkThreadList& networkThreadList() {
    static NetworkThreadList list;
    return list;
}

std::list<NetworkThread> takeNetworkThreads() {
    NetworkThreadList& list = networkThreadList();
    const std::scoped_lock lock(list.mutex);
    return std::exchange(list.threads, {});
}

} // namespace

std::stop_source NetworkThreads::start(std::function<void(std::stop_token)> work) {
    NetworkThreadList& list = networkThreadList();
    const std::scoped_lock lock(list.mutex);
    list.threads.remove_if([](const NetworkThread& entry) { return entry.finished.load(); });

    NetworkThread& entry = list.threads.emplace_back();
    entry.thread = std::jthread([&entry, work = std::move(work)](std::stop_token stop) mutable {
        work(std::move(stop));
        // Releasing a script's callback may block, so it must be over before the thread counts as safe to join.
        work = nullptr;
        entry.finished = true;
    });
    return entry.thread.get_stop_source();
}

void NetworkThreads::stopAll() {
    // Destroying a thread stops and joins it. Its callback may open another client meanwhile, hence the loop.
    while (!takeNetworkThreads().empty()) {
    }
}

} // namespace kelvarra
