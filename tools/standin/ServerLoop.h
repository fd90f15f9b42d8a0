#pragma once

#include <asio/io_context.hpp>

#include <thread>

namespace kelvarra::standin {

/// Runs a server's handlers on one thread, so that the server needs no locks. Make it the server's last member and
/// construct it once the first operation is under way: it then stops before anything that a handler uses is gone.
class ServerLoop {
public:
    explicit ServerLoop(asio::io_context& io) : m_io(io), m_thread([&io] { io.run(); }) {}
    ServerLoop(const ServerLoop&) = delete;
    ServerLoop& operator=(const ServerLoop&) = delete;
    ~ServerLoop() { m_io.stop(); }

private:
    asio::io_context& m_io;
    std::jthread m_thread;
};

} // namespace kelvarra::standin
