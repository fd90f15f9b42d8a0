/*
 * Exchanges datagrams with one battle server through a socket that is never reopened. InitSocket
 * creates the Socket, calls the caller's routine and then starts the receive thread, which runs
 * the completions of receives and sends alike. Senders put datagrams in a queue that is worked off
 * one at a time. Both the client and the thread own the Socket, so it outlives the client until
 * the thread has left run.
 */
#include "net/socket/UDPClientUtils.h"

#include "app/services/AppTools.h"
#include "battle/GameData.h"
#include "net/Envelope.h"
#include "net/socket/Endpoint.h"
#include "net/socket/NetworkThreads.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <array>
#include <atomic>
#include <climits>
#include <deque>
#include <mutex>

namespace kelvarra {

class UDPClientUtils::Socket {
public:
    Socket(asio::ip::udp::endpoint server, OnUDPReceiveDataDelegate onReceiveData)
        : m_serverIPEndPoint(std::move(server)), m_OnReceiveData(std::move(onReceiveData)) {}

    /// The receive thread: runs every completion until the socket is closed.
    void run(const std::stop_token& stop) {
        const std::stop_callback closeOnStop(stop, [this] { close(); });
        const auto keepRunning = asio::make_work_guard(m_io); // Sending goes on after a receive has failed.
        receiveNext();
        // If the socket was closed before this point, the context is already stopped and is never
        // restarted, so this returns at once.
        m_io.run();
        // Releases the callback on this thread, although the client may still hold the socket.
        m_OnReceiveData = nullptr;
    }

    void send(std::string datagram) {
        const std::scoped_lock lock(m_lock);
        if (m_isConnected) {
            m_sendQueue.push_back(std::move(datagram));
            // While a send is under way its completion picks up the queue; starting another here
            // would overwrite m_inFlight, which that send still uses.
            if (!m_sending) {
                sendNext();
            }
        }
    }

    void close() {
        const std::scoped_lock lock(m_lock);
        m_isConnected = false;
        // With the queue empty, a completion that still runs after this finds nothing to send and
        // leaves the closed socket alone.
        m_sendQueue.clear();
        asio::error_code ignored;
        m_udpClient.close(ignored);
        m_io.stop();
    }

    [[nodiscard]] bool isConnected() const { return m_isConnected; }

private:
    // Larger than the biggest UDP payload over IPv4 (65507 bytes), so no datagram is cut short.
    static constexpr std::size_t kMaxDatagramSize = 65536;

    /// Needs `m_lock`. A datagram that the system fails to send is lost like any other.
    void sendNext() {
        m_sending = !m_sendQueue.empty();
        if (!m_sending) {
            return;
        }
        m_inFlight = std::move(m_sendQueue.front());
        m_sendQueue.pop_front();
        m_udpClient.async_send_to(asio::buffer(m_inFlight), m_serverIPEndPoint, [this](asio::error_code, std::size_t) {
            const std::scoped_lock lock(m_lock);
            sendNext();
        });
    }

    void receiveNext() {
        const std::scoped_lock lock(m_lock);
        if (m_isConnected) {
            m_udpClient.async_receive_from(
                asio::buffer(m_received), m_recieveIPEndPoint,
                [this](const asio::error_code& error, std::size_t size) { onReceived(error, size); });
        }
    }

    void onReceived(const asio::error_code& error, std::size_t size) {
        if (!m_isConnected || error) {
            return; // After a socket error the owner notices the silence and makes a new client.
        }
        if (m_recieveIPEndPoint == m_serverIPEndPoint && m_OnReceiveData) {
            deliver({m_received.data(), size});
        }
        // Comes last because the next receive reuses m_received and the sender's endpoint, which
        // the lines above read.
        receiveNext();
    }

    void deliver(std::string_view datagram) {
        try {
            // Runs without m_lock, so the callback may itself send or close.
            m_OnReceiveData(parseMessage<Packet::NetPacket>(datagram));
        } catch (const std::exception& error) {
            AppTools::LogError(std::string("udp datagram dropped: ") + error.what());
        }
    }

    asio::io_context m_io;
    asio::ip::udp::socket m_udpClient{m_io, asio::ip::udp::endpoint(asio::ip::udp::v4(), 0)};
    asio::ip::udp::endpoint m_serverIPEndPoint;
    std::atomic<bool> m_isConnected = true;

    std::mutex m_lock; ///< Guards every call on the socket and the three members below.
    bool m_sending = false;
    std::string m_inFlight;
    std::deque<std::string> m_sendQueue;

    OnUDPReceiveDataDelegate m_OnReceiveData;
    asio::ip::udp::endpoint m_recieveIPEndPoint;
    std::array<char, kMaxDatagramSize> m_received{};
};

UDPClientUtils::UDPClientUtils(MatchedGameSource matchedGame) : m_matchedGame(std::move(matchedGame)) {}

UDPClientUtils::~UDPClientUtils() {
    if (m_socket) {
        m_socket->close();
    }
}

void UDPClientUtils::InitSocket(const OnUDPInitedDelegate& onInited, OnUDPReceiveDataDelegate onReceiveData) {
    if (GameData::g_bRplayMode) {
        throw std::logic_error("录像播放，不初始化UDP链接");
    }
    if (m_socket) {
        throw std::logic_error("a UDP client is opened only once");
    }
    const Packet::GameMatchedPacket& game = m_matchedGame();
    AppTools::Log("udp init ip = " + game.ip() + ", port = " + std::to_string(game.port()));
    // Held here as well, because `onInited` runs scripts, which may replace this client.
    const auto socket =
        std::make_shared<Socket>(makeEndpoint<asio::ip::udp>(game.ip(), game.port()), std::move(onReceiveData));
    // Set before the call below, so that onInited can already send. Until the thread starts no
    // completion runs, so the first datagram is under way and later ones wait in the queue.
    m_socket = socket;
    if (onInited) {
        onInited();
    }
    NetworkThreads::start([socket](const std::stop_token& stop) { socket->run(stop); });
}

void UDPClientUtils::SocketSend(const Packet::NetPacket& netPacket) {
    if (!IsConnected()) {
        return;
    }
    const auto gameId = static_cast<std::uint32_t>(m_matchedGame().gameid());
    // Low byte first: game id 70000 is 0x11170, so the datagram begins with 0x70 0x11 and the
    // higher bits are left out.
    std::string datagram{static_cast<char>(gameId), static_cast<char>(gameId >> CHAR_BIT)};
    netPacket.AppendToString(&datagram);
    m_socket->send(std::move(datagram));
}

void UDPClientUtils::Disconnect() {
    AppTools::Log("UDP Disconnect+++++++++++++++++++++++++++++");
    // The pointer stays set after closing, so InitSocket still refuses to open this client a
    // second time.
    if (m_socket) {
        m_socket->close();
    }
}

bool UDPClientUtils::IsConnected() const {
    return m_socket && m_socket->isConnected();
}

} // namespace kelvarra
