#pragma once

#include "engine/http/Http.h"

namespace kelvarra::platform {

/// HTTP and HTTPS through libcurl, each request on a thread of its own. No other scheme is followed, even by redirect.
class CurlHttpClient final : public engine::HttpClient {
public:
    CurlHttpClient();

    std::unique_ptr<engine::HttpRequest> get(const std::string& url) override;
};

} // namespace kelvarra::platform
