/*
 * Answers a fetch from a file, read before httpGet returns, or through the engine's HttpClient.
 * What is settled at once, a file's bytes or a failure to find a file or a client, comes back as a
 * request that is already done, so callers poll it like one still under way and look for the
 * failure in error().
 */
#include "engine/http/Http.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"

namespace kelvarra::engine {
namespace {

class FinishedRequest final : public HttpRequest {
public:
    FinishedRequest(std::string body, std::string error) : m_body(std::move(body)), m_error(std::move(error)) {}

    bool done() const override { return true; }
    float progress() const override { return 1; }
    const std::string& error() const override { return m_error; }
    const std::string& body() const override { return m_body; }

private:
    std::string m_body;
    std::string m_error;
};

} // namespace

std::unique_ptr<HttpRequest> finishedRequest(std::string body, std::string error) {
    return std::make_unique<FinishedRequest>(std::move(body), std::move(error));
}

std::unique_ptr<HttpRequest> finishedRequest(std::string body, const HttpOptions& options) {
    // Checked before the sink is touched, so a body that is too long never reaches it; one of
    // exactly mostBytes passes.
    if (body.size() > options.limits.mostBytes) {
        return finishedRequest({}, "the body is longer than " + std::to_string(options.limits.mostBytes) + " bytes");
    }
    // The sink gets the whole body in one call, and the finished request then holds an empty one.
    if (options.sink && !options.sink->take(body)) {
        return finishedRequest({}, "the body cannot be kept");
    }
    return finishedRequest(options.sink ? std::string() : std::move(body));
}

std::unique_ptr<HttpRequest> httpGet(const std::string& url, const HttpOptions& options) {
    constexpr std::string_view kFileScheme = "file://";
    if (url.starts_with(kFileScheme)) {
        // A file of our own is as long as it is.
        HttpOptions unlimited = options;
        // No string can be longer than this, so the length check cannot fail; the copy still
        // carries the caller's sink.
        unlimited.limits.mostBytes = std::string().max_size();
        std::optional<std::string> bytes = files::read(url.substr(kFileScheme.size()));
        return bytes ? finishedRequest(std::move(*bytes), unlimited) : finishedRequest({}, "cannot read " + url);
    }
    auto* const client = Engine::current().findService<HttpClient>();
    return client != nullptr ? client->get(url, options) : finishedRequest({}, "this device cannot fetch " + url);
}

} // namespace kelvarra::engine
