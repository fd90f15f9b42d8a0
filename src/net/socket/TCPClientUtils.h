#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class MessageLite;
}

namespace kelvarra {

/// The scripts' connection to the hall server named by `GameConfig`: length-framed messages over TCP.
///
/// It connects again whenever the server closes, and gives up at the third failed attempt since it was opened.
/// Both routines run on the client's own thread and are released there; an error that they raise is logged.
/// Quitting or destroying the client never waits for that thread (see `NetworkThreads`), so a call that has already
/// begun may still be running afterwards.
class TCPClientUtils {
public:
    /// Called with true after every successful connect, and once with false when the client gives up.
    using OnTCPInitedDelegate = std::function<void(bool successed)>;
    /// Called with the body of each frame, which is valid only during the call.
    using OnTCPReceiveDataDelegate = std::function<void(std::string_view body)>;

    static constexpr std::chrono::milliseconds kAttemptInterval{1000};

    /// `attemptInterval` is both the longest wait for a connect and the pause between attempts.
    explicit TCPClientUtils(std::chrono::milliseconds attemptInterval = kAttemptInterval);
    TCPClientUtils(const TCPClientUtils&) = delete;
    TCPClientUtils& operator=(const TCPClientUtils&) = delete;
    ~TCPClientUtils();

    /// Starts connecting. Either routine may be empty. Throws when the configured address is not numeric, and when
    /// this client was opened before.
    void InitSocket(OnTCPInitedDelegate onTCPInitedDelegate, OnTCPReceiveDataDelegate onTCPReceiveDataDelegate);

    /// Blocks until the system has the whole frame. False without a working connection; nothing is kept for later.
    bool SocketSend(const google::protobuf::MessageLite& netPacket);

    /// Ends the client for good, from any thread.
    void SocketQuit();

    /// True during an attempt and while the connection is up.
    [[nodiscard]] bool Connecting() const;

    /// Why a client last gave up; cleared whenever one is opened.
    [[nodiscard]] static std::optional<std::string> ErrorMessage();

private:
    class Channel;
    class Receiver;

    std::chrono::milliseconds m_attemptInterval;
    std::shared_ptr<Channel> m_channel;
    bool m_opened = false;
};

} // namespace kelvarra
