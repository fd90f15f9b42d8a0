#pragma once

#include "engine/core/Log.h"

#include <functional>
#include <map>
#include <memory>

namespace kelvarra::engine {

/// A list of listeners, called in the order they were added. A listener's failure is logged and the rest still run.
/// Listeners may add and remove listeners: one added meanwhile waits for the next time, one removed is not called.
template <class... Parameters>
class Signal {
public:
    using Listener = std::function<void(Parameters...)>;

    /// Returns the number that removes it again.
    int add(Listener listener) {
        m_listeners->emplace(++m_lastId, std::move(listener));
        return m_lastId;
    }
    void remove(int id) { m_listeners->erase(id); }
    void clear() { m_listeners->clear(); }

    void operator()(Parameters... parameters) const {
        // A listener may even destroy the signal.
        const auto current = m_listeners;
        for (const auto& entry : Listeners(*current)) {
            if (current->contains(entry.first)) {
                log::guarded([&] { entry.second(parameters...); });
            }
        }
    }

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

private:
    using Listeners = std::map<int, Listener>;

    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
    int m_lastId = 0;
};

} // namespace kelvarra::engine
