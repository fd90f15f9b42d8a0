#pragma once

#include "engine/http/Http.h"

namespace kelvarra::platform {

/// HTTP and HTTPS through libcurl, each request on a thread of its own. No other scheme is followed, even by redirect.
/// A connection that takes longer than the stall limit to open fails too.
class CurlHttpClient final : public engine::HttpClient {
public:
    CurlHttpClient();

    std::unique_ptr<engine::HttpRequest> get(const std::string& url, const engine::HttpOptions& options) override;
};

} // namespace kelvarra::platform
