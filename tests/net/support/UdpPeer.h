#pragma once

#include "net/Envelope.h"
#include "net/support/Mailbox.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <string>

namespace kelvarra::test {

/// A bare socket on loopback with which a test plays the battle server by hand.
class UdpPeer {
public:
    explicit UdpPeer(const std::string& address = "127.0.0.1", int port = 0)
        : m_socket(m_io, {asio::ip::make_address(address), static_cast<std::uint16_t>(port)}) {}

    /// Waits for the next datagram; its sender becomes `client`.
    std::string receive() {
        std::string datagram(kMaxDatagramSize, '\0');
        m_socket.async_receive_from(asio::buffer(datagram), client,
                                    [&](asio::error_code, std::size_t size) { datagram.resize(size); });
        m_io.restart();
        if (m_io.run_for(kGiveUpAfter) == 0) {
            throw std::runtime_error("no datagram arrived");
        }
        return datagram;
    }

    /// The next datagram without its two bytes of game id.
    Packet::NetPacket receiveMessage() { return parseMessage<Packet::NetPacket>(receive().substr(2)); }

    void send(std::string_view datagram) { m_socket.send_to(asio::buffer(datagram), client); }

    [[nodiscard]] int port() const { return m_socket.local_endpoint().port(); }

    [[nodiscard]] Packet::GameMatchedPacket record(int gameId) const {
        Packet::GameMatchedPacket record;
        record.set_gameid(gameId);
        record.set_ip(m_socket.local_endpoint().address().to_string());
        record.set_port(port());
        return record;
    }

    asio::ip::udp::endpoint client;

private:
    static constexpr std::size_t kMaxDatagramSize = 65536;

    asio::io_context m_io;
    asio::ip::udp::socket m_socket;
};

} // namespace kelvarra::test
