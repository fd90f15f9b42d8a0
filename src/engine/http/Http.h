#pragma once

#include <memory>
#include <string>

namespace kelvarra::engine {

/// A GET request under way. No member blocks, and destroying it abandons the request.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual bool done() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// Once done: what went wrong (a status of 400 or more, a network error, a cut-off body); empty on success.
    virtual const std::string& error() const = 0;
    /// Once done: the bytes received; empty after a failure.
    virtual const std::string& body() const = 0;
};

/// The device's way to the web, given to the engine with `provide`.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual std::unique_ptr<HttpRequest> get(const std::string& url) = 0;
};

/// Starts a request: "file://" and a path reads that file, and anything else goes to the current engine's client.
std::unique_ptr<HttpRequest> httpGet(const std::string& url);

/// A request that is over from the start.
std::unique_ptr<HttpRequest> finishedRequest(std::string body, std::string error = {});

} // namespace kelvarra::engine
