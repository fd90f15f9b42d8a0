/*
 * Keeps one reconnecting TCP connection to the configured server on a thread of its own.
 * InitSocket hands a Receiver to NetworkThreads; its loop connects, reports the outcome, reads
 * bytes through a TcpFrameAssembler and passes each body to the receive routine. The client object
 * and that thread share a Channel with the current socket and the quit flag, so sending and
 * closing never touch the Receiver. Quitting is final: the flag is set first, then whatever the
 * thread is blocked on is woken.
 */
#include "net/socket/TCPClientUtils.h"

#include "app/services/AppTools.h"
#include "app/services/GameConfig.h"
#include "net/socket/Endpoint.h"
#include "net/socket/NetworkThreads.h"
#include "net/socket/TcpFraming.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <google/protobuf/message_lite.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace kelvarra {
namespace {

using TcpSocket = asio::ip::tcp::socket;

constexpr int kMaxFailedAttempts = 3;
constexpr std::size_t kTcpReadSize = 1024;

std::mutex g_giveUpMutex;
// One message for the whole process: opening any client clears it, and a later failure overwrites
// an earlier one.
std::optional<std::string> g_giveUpMessage;

void setGiveUpMessage(std::optional<std::string> message) {
    const std::scoped_lock lock(g_giveUpMutex);
    g_giveUpMessage = std::move(message);
}

} // namespace

/// What the client shares with its thread: the current socket and the wish to quit.
///
/// The socket sees only blocking reads, writes and shutdowns, which may overlap; it closes with its last user.
class TCPClientUtils::Channel {
public:
    std::atomic<bool> connecting = false;

    /// Null when the connect failed, took too long or was interrupted by `quit`.
    std::shared_ptr<TcpSocket> connect(const asio::ip::tcp::endpoint& server, std::chrono::milliseconds timeout) {
        auto socket = std::make_shared<TcpSocket>(m_io);
        auto connected = std::make_shared<bool>(false); // The handler of an abandoned attempt outlives this call.
        socket->async_connect(server, [connected](const asio::error_code& error) { *connected = !error; });
        // A run that ends for lack of work leaves the context stopped, and the next run_for would
        // return at once. Restarting can also wipe out the stop from quit, so the flag is checked
        // afterwards: quit sets it before it stops the context, and one of the two is seen.
        m_io.restart();
        if (!hasQuit()) {
            m_io.run_for(timeout);
        }
        // Quit sets its flag under this mutex and hangs up afterwards. So either the flag is seen
        // here and the new socket is dropped, or the socket is stored in time for hangUp to shut
        // it down.
        const std::scoped_lock lock(m_mutex);
        if (*connected && !m_bEnd) {
            m_socket = std::move(socket);
        }
        return m_socket;
    }

    bool send(std::string_view frame) {
        // Two senders must not mix the bytes of their frames, so the whole write is under this
        // mutex. The state mutex is released before the write; otherwise hangUp could not get in
        // to wake a send that blocks.
        const std::scoped_lock wholeFrames(m_sendMutex);
        const std::shared_ptr<TcpSocket> socket = currentSocket();
        if (!socket) {
            return false;
        }
        asio::error_code error;
        asio::write(*socket, asio::buffer(frame), error);
        if (error) {
            AppTools::Log("SocketSend: " + error.message());
        }
        return !error;
    }

    /// Wakes a read or a send that is blocked on the socket, and forgets it.
    void hangUp() {
        const std::scoped_lock lock(m_mutex);
        // Taking the socket out makes a second call harmless. Other holders keep the object alive,
        // so a read in progress still has a valid socket to return from.
        if (const std::shared_ptr<TcpSocket> socket = std::exchange(m_socket, nullptr)) {
            asio::error_code alreadyClosed;
            socket->shutdown(TcpSocket::shutdown_both, alreadyClosed);
        }
        connecting = false;
    }

    void quit() {
        {
            // Without the mutex the flag could change between the test in pause and its wait, and
            // the notification would be missed.
            const std::scoped_lock lock(m_mutex);
            m_bEnd = true;
        }
        m_quitSignal.notify_all();
        m_io.stop();
        hangUp();
    }

    [[nodiscard]] bool hasQuit() const { return m_bEnd; }

    void pause(std::chrono::milliseconds duration) {
        std::unique_lock lock(m_mutex);
        m_quitSignal.wait_for(lock, duration, [this] { return hasQuit(); });
    }

private:
    std::shared_ptr<TcpSocket> currentSocket() {
        const std::scoped_lock lock(m_mutex);
        return m_socket;
    }

    // Declared before the socket, which refers to it and so must be destroyed first.
    asio::io_context m_io;
    std::mutex m_sendMutex;
    std::mutex m_mutex;
    std::condition_variable m_quitSignal;
    std::shared_ptr<TcpSocket> m_socket;
    std::atomic<bool> m_bEnd = false;
};

/// The work of the client's thread: connect, read, and connect again.
class TCPClientUtils::Receiver {
public:
    // Copies what the thread needs, so nothing here refers to the client once construction is
    // over.
    Receiver(const TCPClientUtils& client, OnTCPInitedDelegate onInited, OnTCPReceiveDataDelegate onReceiveData)
        : m_channel(client.m_channel),
          m_attemptInterval(client.m_attemptInterval),
          m_server(makeEndpoint<asio::ip::tcp>(GameConfig::TcpClient, GameConfig::TcpPort)),
          m_OnInited(std::move(onInited)),
          m_OnReceiveData(std::move(onReceiveData)) {}

    void operator()(const std::stop_token& stop) {
        const std::stop_callback quitOnStop(stop, [this] { m_channel->quit(); });
        std::shared_ptr<TcpSocket> socket = SocketConnet();
        while (!m_channel->hasQuit()) {
            if (socket) {
                readUntilClosed(*std::exchange(socket, nullptr));
                socket = SocketConnet();
            } else {
                socket = SocketConnet();
                m_channel->pause(m_attemptInterval);
            }
        }
    }

private:
    /// One connection attempt; null when it failed.
    std::shared_ptr<TcpSocket> SocketConnet() {
        m_channel->hangUp();
        if (m_channel->hasQuit()) {
            return nullptr;
        }
        // Should quit come between the check above and this line, connect returns null and
        // countFailure sets the flag back.
        m_channel->connecting = true;
        std::shared_ptr<TcpSocket> socket = m_channel->connect(m_server, m_attemptInterval);
        if (socket) {
            call(m_OnInited, true);
        } else {
            countFailure();
        }
        return socket;
    }

    void countFailure() {
        m_channel->connecting = false;
        // A failure after quit is not counted. Otherwise counts 1 and 2 return here and the thread
        // tries again; count 3 goes on to give up.
        if (m_channel->hasQuit() || ++m_nErrorCount < kMaxFailedAttempts) {
            return;
        }
        setGiveUpMessage("[" + std::to_string(m_nErrorCount) + "]@连接超时" + m_server.address().to_string() + ":" +
                         std::to_string(m_server.port()));
        // Must precede quit, because call skips the routine once the client has quit.
        call(m_OnInited, false);
        m_channel->quit();
    }

    /// An orderly close or a broken frame leaves the client ready to reconnect; a socket error ends it.
    void readUntilClosed(TcpSocket& socket) {
        // New for each connection, so half a frame left by the last one cannot be joined to bytes
        // of the next.
        TcpFrameAssembler assembler;
        const auto deliver = [this](std::string_view body) { call(m_OnReceiveData, body); };
        std::array<char, kTcpReadSize> buffer{};
        asio::error_code error;
        while (!error && !m_channel->hasQuit()) {
            const std::size_t size = socket.read_some(asio::buffer(buffer), error);
            if (!assembler.feed({buffer.data(), size}, deliver)) {
                AppTools::LogError("SocketReceive: impossible frame length");
                return;
            }
        }
        if (error && error != asio::error::eof) {
            AppTools::Log("SocketReceive: " + error.message());
            m_channel->connecting = false; // The connection is lost, and with it the client.
            m_channel->quit();
        }
    }

    template <typename Routine, typename Argument>
    void call(const Routine& routine, Argument argument) {
        try {
            // The test only keeps new calls from starting; a quit that comes after it does not
            // wait for the routine.
            if (routine && !m_channel->hasQuit()) {
                routine(argument);
            }
        } catch (const std::exception& error) {
            AppTools::LogError(std::string("hall connection: ") + error.what());
        }
    }

    std::shared_ptr<Channel> m_channel;
    std::chrono::milliseconds m_attemptInterval;
    asio::ip::tcp::endpoint m_server;
    OnTCPInitedDelegate m_OnInited;
    OnTCPReceiveDataDelegate m_OnReceiveData;
    int m_nErrorCount = 0; ///< Failed attempts; a success in between does not reset it.
};

TCPClientUtils::TCPClientUtils(std::chrono::milliseconds attemptInterval)
    : m_attemptInterval(attemptInterval), m_channel(std::make_shared<Channel>()) {}

TCPClientUtils::~TCPClientUtils() {
    SocketQuit();
}

void TCPClientUtils::InitSocket(OnTCPInitedDelegate onTCPInitedDelegate,
                                OnTCPReceiveDataDelegate onTCPReceiveDataDelegate) {
    if (m_opened) {
        throw std::logic_error("a TCP client is opened only once");
    }
    AppTools::Log("TCPClientUtils InitSocket: " + GameConfig::TcpClient + ": " + std::to_string(GameConfig::TcpPort));
    // Built first because it may throw on the address; m_opened is then still false and InitSocket
    // can be called again.
    Receiver receiver(*this, std::move(onTCPInitedDelegate), std::move(onTCPReceiveDataDelegate));
    m_opened = true;
    // Cleared before the thread starts, so that a message from the new client cannot be wiped.
    setGiveUpMessage(std::nullopt);
    NetworkThreads::start(std::move(receiver));
}

bool TCPClientUtils::SocketSend(const google::protobuf::MessageLite& netPacket) {
    return m_channel->send(makeTcpFrame(netPacket.SerializeAsString()));
}

void TCPClientUtils::SocketQuit() {
    m_channel->quit();
}

bool TCPClientUtils::Connecting() const {
    return m_channel->connecting;
}

std::optional<std::string> TCPClientUtils::ErrorMessage() {
    const std::scoped_lock lock(g_giveUpMutex);
    return g_giveUpMessage;
}

} // namespace kelvarra
