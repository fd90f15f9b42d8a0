/*
 * Answers update requests over HTTP from a mounted folder or, failing that, with a made-up reply.
 * The port is bound before the route is made, because the reply contains the real port. Listening
 * starts last, on a second thread that the destructor brings to an end.
 */
#include "standin/UpdateServer.h"

#include <httplib.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace kelvarra::standin {

struct UpdateServer::Server {
    httplib::Server http;
    int port = 0;
    std::atomic<bool> finished = false;
    // Declared last so that it is destroyed first: the join happens while `http` and `finished`
    // still exist.
    std::jthread thread;

    void bind(const ListenAddress& address) {
        port = address.port == 0 ? http.bind_to_any_port(address.host) : address.port;
        if (port < 0 || (address.port != 0 && !http.bind_to_port(address.host, port))) {
            throw std::runtime_error("cannot listen on " + address.host + ":" + std::to_string(address.port));
        }
    }

    /// Returns once it listens: a request to stop that came any earlier would be overlooked.
    void listen() {
        thread = std::jthread([this] {
            http.listen_after_bind();
            finished = true;
        });
        // `finished` ends the wait when listening returns at once, as `is_running` would then stay
        // false.
        while (!http.is_running() && !finished) {
            std::this_thread::yield();
        }
    }
};

UpdateServer::UpdateServer(const ListenAddress& address, const std::string& folder)
    : m_server(std::make_unique<Server>()) {
    if (!folder.empty() && !m_server->http.set_mount_point("/", folder)) {
        throw std::runtime_error("no such folder: " + folder);
    }
    m_server->bind(address);

    const std::string baseUrl = "http://" + address.host + ":" + std::to_string(port());
    // The library looks in mounted folders before it tries routes, so a real update.txt wins. For
    // version 1.4 the made-up reply ends in ",0,1.4,0".
    m_server->http.Get(R"(/Android/([^/]+)/update\.txt)",
                       [baseUrl](const httplib::Request& request, httplib::Response& response) {
                           response.set_content(baseUrl + ",0," + request.matches.str(1) + ",0", "text/plain");
                       });
    m_server->listen();
}

UpdateServer::~UpdateServer() {
    m_server->http.stop();
}

int UpdateServer::port() const {
    return m_server->port;
}

} // namespace kelvarra::standin
