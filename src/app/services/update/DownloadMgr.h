#pragma once

#include "app/services/update/FailureLog.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/world/Component.h"

namespace kelvarra {

/// Performs GET requests, one at a time.
class DownloadMgr final : public engine::Component {
public:
    /// Gets the finished request, or null when it failed.
    using Callback = std::function<void(const engine::HttpRequest*)>;

    /// Made on first use, on a persistent object, unless a scene has brought one.
    static DownloadMgr& instance();

    /// Starts within this call, or after `delay` seconds of scaled time. A failure is logged, but one that repeats the
    /// last is only counted.
    engine::RoutineHandle Download(std::string url, Callback callback, float delay = 0,
                                   engine::HttpOptions options = {});
    /// Of the current request, from 0 to 1; 0 before the first.
    float getDownProgress() const;

    void OnCreate() override { s_instance = this; }

private:
    engine::Routine DownloadRoutine(std::string url, Callback callback, float delay, engine::HttpOptions options);

    static inline engine::Handle<DownloadMgr> s_instance;

    std::shared_ptr<engine::HttpRequest> webRequest;
    FailureLog m_failures{engine::log::info};
};

} // namespace kelvarra
