#include "app/services/update/DownloadMgr.h"

#include "app/services/AppTools.h"
#include "engine/world/Object.h"

namespace kelvarra {

DownloadMgr& DownloadMgr::instance() {
    if (!s_instance) {
        engine::Object& object = engine::Object::create("DownloadMgr");
        object.makePersistent();
        s_instance = object.addComponent<DownloadMgr>();
    }
    return *s_instance;
}

engine::RoutineHandle DownloadMgr::Download(std::string url, Callback callback, float delay,
                                            engine::HttpOptions options) {
    return startRoutine(DownloadRoutine(std::move(url), std::move(callback), delay, std::move(options)));
}

float DownloadMgr::getDownProgress() const {
    if (!webRequest) {
        return 0;
    }
    return webRequest->done() ? 1 : webRequest->progress();
}

engine::Routine DownloadMgr::DownloadRoutine(std::string url, Callback callback, float delay,
                                             engine::HttpOptions options) {
    if (delay > 0) {
        co_await engine::seconds(delay);
    }
    const std::shared_ptr<engine::HttpRequest> request = webRequest = engine::httpGet(url, options);
    AppTools::Log("url: " + url);
    // Always a frame at least, so that a caller who retries at once cannot spin.
    do {
        co_await engine::nextFrame();
    } while (!request->done());

    const bool failed = !request->error().empty();
    if (failed) {
        m_failures.failed(request->error());
    } else {
        m_failures.succeeded();
    }
    if (callback) {
        callback(failed ? nullptr : request.get());
    }
}

} // namespace kelvarra
