#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace kelvarra::test {

/// Only a failing test ever waits this long.
inline constexpr std::chrono::seconds kGiveUpAfter{60};

/// Carries what a network thread reports to the test's thread.
template <typename Item>
class Mailbox {
public:
    void put(Item item) {
        const std::scoped_lock lock(m_mutex);
        m_items.push_back(std::move(item));
        m_arrived.notify_one();
    }

    /// Waits for the oldest item.
    Item take() {
        std::unique_lock lock(m_mutex);
        if (!m_arrived.wait_for(lock, kGiveUpAfter, [this] { return !m_items.empty(); })) {
            throw std::runtime_error("nothing arrived");
        }
        Item item = std::move(m_items.front());
        m_items.pop_front();
        return item;
    }

    [[nodiscard]] bool empty() {
        const std::scoped_lock lock(m_mutex);
        return m_items.empty();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<Item> m_items;
};

} // namespace kelvarra::test
