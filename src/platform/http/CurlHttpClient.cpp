/*
 * Runs each HTTP GET on its own thread while the caller polls for the outcome. CurlHttpClient::get
 * builds a CurlRequest, whose constructor sets up the easy handle and then starts the worker;
 * transfer drives it, receive takes the bytes as they arrive, and finish records the result. The
 * worker writes the body and the error without a lock, so they may be read only once done()
 * returns true. Destroying a request asks the worker to stop and waits for it.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace kelvarra::platform {
namespace {

class CurlRequest final : public engine::HttpRequest {
public:
    CurlRequest(std::string url, engine::HttpOptions options) : m_url(std::move(url)), m_options(std::move(options)) {
        if (!m_multi || !m_easy) {
            throw std::bad_alloc();
        }
        configure();
        // Started last, when the handles are known to exist and are configured, because the worker
        // uses them at once.
        m_worker = std::jthread([this](const std::stop_token& abandoned) { transfer(abandoned); });
    }

    bool done() const override { return m_done; }
    float progress() const override { return m_done ? 1.0F : m_progress.load(); }
    const std::string& error() const override { return m_error; }
    const std::string& body() const override { return m_body; }

private:
    void configure() {
        constexpr long kMostRedirects = 32;
        CURL* const easy = m_easy.get();
        // libcurl copies string options, so the temporary URL may die after this call.
        curl_easy_setopt(easy, CURLOPT_URL, escapedUrl().c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        // Timeouts must not rely on signals, which do not mix with transfers on several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, m_options.limits.slowestBytesPerSecond);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, m_options.limits.stallSeconds);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, m_options.limits.stallSeconds);
        // This refuses a body whose announced length is too great; receive counts the bytes for
        // those that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_options.limits.mostBytes));
    }

    /// Asset paths may hold spaces, which libcurl refuses.
    std::string escapedUrl() const {
        std::string url;
        for (const char letter : m_url) {
            url += letter == ' ' ? "%20" : std::string(1, letter);
        }
        return url;
    }

    // Runs on the worker, inside curl_multi_perform. Returning less than `count` makes libcurl
    // fail the transfer, so 0 serves as "stop". Exceptions must not cross libcurl's C frames,
    // hence the handler around the whole body.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) noexcept try {
        auto& self = *static_cast<CurlRequest*>(context);
        self.m_received += count;
        if (self.m_received > self.m_options.limits.mostBytes) {
            self.m_tooLong = true;
            return 0;
        }
        // With a sink the bytes go there and m_body stays empty. The comma expression appends and
        // then yields false, so that branch never stops the transfer.
        if (self.m_options.sink ? !self.m_options.sink->take({bytes, count})
                                : (self.m_body.append(bytes, count), false)) {
            return 0;
        }
        curl_off_t expected = 0;
        // Without a known length the progress stays at 0 until the request is done. With one, 50
        // of 200 bytes give 0.25.
        if (curl_easy_getinfo(self.m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK &&
            expected > 0) {
            self.m_progress = static_cast<float>(self.m_received) / static_cast<float>(expected);
        }
        return count;
    } catch (const std::bad_alloc&) {
        return 0;
    }

    void transfer(const std::stop_token& abandoned) {
        constexpr int kLongestWaitMs = 1000;
        // Ends a poll early when the request is destroyed. A wakeup sent between two polls is kept
        // for the next one, so it is not lost.
        const std::stop_callback wake(abandoned, [this] { curl_multi_wakeup(m_multi.get()); });
        curl_multi_add_handle(m_multi.get(), m_easy.get());
        int pending = 1;
        while (curl_multi_perform(m_multi.get(), &pending) == CURLM_OK && pending != 0 && !abandoned.stop_requested()) {
            curl_multi_poll(m_multi.get(), nullptr, 0, kLongestWaitMs, nullptr);
        }
        // There is no message if the loop ended before the transfer did, and the request then
        // counts as aborted. `pending` is reused here for the number of messages left.
        const CURLMsg* const outcome = curl_multi_info_read(m_multi.get(), &pending);
        finish(outcome != nullptr ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK);
    }

    std::string reason(CURLcode result, long status) const {
        if (result == CURLE_HTTP_RETURNED_ERROR) {
            return "HTTP " + std::to_string(status);
        }
        // Stopping from receive gives a plain write error, so the flag is what tells an overlong
        // body from a sink that refused.
        if (m_tooLong || result == CURLE_FILESIZE_EXCEEDED) {
            return "the body is longer than " + std::to_string(m_options.limits.mostBytes) + " bytes";
        }
        if (result == CURLE_OPERATION_TIMEDOUT) {
            return "the transfer stalled: fewer than " + std::to_string(m_options.limits.slowestBytesPerSecond) +
                   " bytes a second for " + std::to_string(m_options.limits.stallSeconds) + " s";
        }
        return curl_easy_strerror(result);
    }

    void finish(CURLcode result) {
        if (result != CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
            m_error = m_url + ": " + reason(result, status);
            // A failed request shows no partial body.
            m_body.clear();
        }
        curl_multi_remove_handle(m_multi.get(), m_easy.get());
        // Must stay last: setting the atomic publishes m_error and m_body to the thread that sees
        // done() return true.
        m_done = true;
    }

    std::string m_url;
    engine::HttpOptions m_options;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> m_multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> m_easy{curl_easy_init(), curl_easy_cleanup};
    /// The worker's until `m_done` is set.
    std::string m_body;
    std::size_t m_received = 0;
    bool m_tooLong = false;
    std::string m_error;
    std::atomic<float> m_progress = 0;
    std::atomic<bool> m_done = false;
    /// Last, so that it is joined before the rest goes.
    std::jthread m_worker;
};

} // namespace

CurlHttpClient::CurlHttpClient() {
    // Runs once per process, even with several clients, and before any request can make a handle.
    // A failure is remembered, so later clients throw too.
    static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (kStarted != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(kStarted));
    }
}

std::unique_ptr<engine::HttpRequest> CurlHttpClient::get(const std::string& url, const engine::HttpOptions& options) {
    return std::make_unique<CurlRequest>(url, options);
}

} // namespace kelvarra::platform
