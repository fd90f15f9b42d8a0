#pragma once

#include "net/PacketFwd.pb.h"

#include <functional>
#include <memory>

namespace kelvarra {

/// The datagram socket of one online battle. It is opened once; a new local port takes a new client.
///
/// An outgoing datagram is the low two bytes of the game id and one `NetPacket`; an incoming one is the `NetPacket`
/// alone. Closing or destroying the client never waits for its thread (see `NetworkThreads`).
class UDPClientUtils {
public:
    /// Gives the current matched-game record, or throws when there is none. Asked on opening and for every send.
    using MatchedGameSource = std::function<const Packet::GameMatchedPacket&()>;
    using OnUDPInitedDelegate = std::function<void()>;
    using OnUDPReceiveDataDelegate = std::function<void(const Packet::NetPacket& netPacket)>;

    explicit UDPClientUtils(MatchedGameSource matchedGame);
    UDPClientUtils(const UDPClientUtils&) = delete;
    UDPClientUtils& operator=(const UDPClientUtils&) = delete;
    ~UDPClientUtils();

    /// Opens the socket and calls `onInited` on this thread, before anything can be received. `onReceiveData` then
    /// gets the server's datagrams one at a time on the receive thread; one that does not parse, or that it throws
    /// on, is logged and dropped. Throws in a replay, and when the record's address is not numeric.
    void InitSocket(const OnUDPInitedDelegate& onInited, OnUDPReceiveDataDelegate onReceiveData);

    /// Returns at once; datagrams leave in the order of the calls. Does nothing on a closed client.
    void SocketSend(const Packet::NetPacket& netPacket);

    /// Closes the client for good and drops what is still queued.
    void Disconnect();

    [[nodiscard]] bool IsConnected() const;

private:
    class Socket;

    MatchedGameSource m_matchedGame;
    std::shared_ptr<Socket> m_socket; ///< Shared with the receive thread.
};

} // namespace kelvarra
