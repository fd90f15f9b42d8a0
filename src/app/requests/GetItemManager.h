#pragma once

#include "engine/reflect/Value.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace kelvarra {

/// The request to show the rewards. The scripts hand it the list and a callback; the reward screen, opened over the
/// current scene, reads both back. A list stays stored after its screen closes, so that it can be shown again.
class GetItemManager {
public:
    static constexpr const char* kScene = "GetItemScene";

    /// The one instance of the process, made on first use.
    static GetItemManager& Instance();

    /// Keeps `callback`, and `objList` unless it is null, then opens the reward screen. False, with nothing opened,
    /// when there is no list to show.
    bool show(engine::Value objList, std::function<void()> callback);

    const engine::Value& Showlist() const { return m_showlist; }
    void setShowlist(engine::Value list) { m_showlist = std::move(list); }
    const std::function<void()>& Callback() const { return m_callback; }

private:
    /// Read before the lock is taken, so it is atomic: a plain pointer would race with its first writer.
    static std::atomic<GetItemManager*> _instance;
    static std::mutex _lock;

    /// In whatever form the scripts use.
    engine::Value m_showlist;
    std::function<void()> m_callback;
};

} // namespace kelvarra
