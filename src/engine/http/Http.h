#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kelvarra::engine {

/// A GET request under way. No member blocks, and destroying it abandons the request.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual bool done() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// Once done: what went wrong (a status of 400 or more, a network error, a cut-off, stalled or too long body);
    /// empty on success.
    virtual const std::string& error() const = 0;
    /// Once done: the bytes received; empty after a failure, and when they went to a sink.
    virtual const std::string& body() const = 0;
};

/// Takes a body as it arrives, on the request's own thread, and is touched by no other until the request is done.
class HttpSink {
public:
    virtual ~HttpSink() = default;

    /// False stops the transfer, which then fails.
    virtual bool take(std::string_view bytes) = 0;
};

/// What a request may cost before it fails.
struct HttpLimits {
    /// A longer body fails.
    std::size_t mostBytes = std::size_t{8} << 20;
    /// A transfer, waiting for the answer included, that moves fewer bytes a second than this for `stallSeconds` fails.
    long slowestBytesPerSecond = 8;
    long stallSeconds = 10;
};

struct HttpOptions {
    HttpLimits limits;
    /// When set, the body goes here instead of into memory.
    std::shared_ptr<HttpSink> sink;
};

/// The device's way to the web, given to the engine with `provide`.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual std::unique_ptr<HttpRequest> get(const std::string& url, const HttpOptions& options) = 0;
};

/// Starts a request: "file://" and a path reads that file, whatever its size, and anything else goes to the current
/// engine's client.
std::unique_ptr<HttpRequest> httpGet(const std::string& url, const HttpOptions& options = {});

/// A request that is over from the start.
std::unique_ptr<HttpRequest> finishedRequest(std::string body, std::string error = {});
/// A request over from the start that had received `body` and treats it as `options` say.
std::unique_ptr<HttpRequest> finishedRequest(std::string body, const HttpOptions& options);

} // namespace kelvarra::engine
