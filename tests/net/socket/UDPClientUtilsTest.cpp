/*
 * Plays the battle server with a plain UDP socket and checks what the client sends, accepts and
 * drops. `open` has to come before anything the server sends, because receiving the greeting is
 * what tells `server` the client's address. Datagrams to the server start with two bytes of game
 * id; those to the client are bare messages.
 */
#include "net/socket/UDPClientUtils.h"

#include "net/socket/NetworkThreads.h"
#include "net/support/Messages.h"
#include "net/support/UdpPeer.h"

namespace kelvarra {
namespace {

class UdpClient : public testing::Test {
protected:
    // Stops the threads while `received`, which the handler fills, still exists.
    ~UdpClient() override { NetworkThreads::stopAll(); }

    static Packet::NetPacket saying(const std::string& text) {
        return test::message<Packet::NetPacket>("opData: '" + text + "'");
    }

    /// Opens the client, which greets the server from its created-callback. Returns that datagram.
    std::string open() {
        client.InitSocket([this] { client.SocketSend(saying("hello")); },
                          [this](const Packet::NetPacket& message) {
                              if (message.opdata() == "poison") {
                                  throw std::runtime_error("handler failed");
                              }
                              received.put(message.opdata());
                          });
        return server.receive();
    }

    test::UdpPeer server;
    Packet::GameMatchedPacket record = server.record(0x12345);
    test::Mailbox<std::string> received;
    // Hands out a reference to `record`, so a test can change the record after the client is
    // built.
    UDPClientUtils client{[this]() -> const auto& { return record; }};
};

TEST_F(UdpClient, SendsInOrderBehindTheLowBytesOfTheGameId) {
    // Of 0x12345 only 0x2345 is sent, low byte first: 45 23.
    EXPECT_EQ(open(), "\x45\x23" + saying("hello").SerializeAsString());
    for (int i = 0; i < 50; ++i) {
        client.SocketSend(saying(std::to_string(i)));
    }
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(server.receiveMessage().opdata(), std::to_string(i));
    }
}

TEST_F(UdpClient, DropsStrangersGarbageAndFailuresAndGoesOnReceiving) {
    open();
    test::UdpPeer otherPort;
    test::UdpPeer otherAddress("127.0.0.2", server.port());
    // One stranger shares the server's address but not its port, the other its port but not its
    // address, so both have to be compared.
    for (test::UdpPeer* stranger : {&otherPort, &otherAddress}) {
        stranger->client = server.client;
        stranger->send(saying("forged").SerializeAsString());
    }
    server.send("\xff\xff\xff");
    server.send(saying("poison").SerializeAsString());
    server.send("");
    server.send(saying("genuine").SerializeAsString());

    // An empty datagram is a valid message with default fields, so it arrives. Coming first, it
    // also shows that the forged, unreadable and throwing ones before it left nothing behind.
    EXPECT_EQ(received.take(), "");
    EXPECT_EQ(received.take(), "genuine");
}

TEST_F(UdpClient, IsSilentOnceDisconnected) {
    open();
    client.Disconnect();
    EXPECT_FALSE(client.IsConnected());
    client.SocketSend(saying("from the closed client"));

    UDPClientUtils next([this]() -> const auto& { return record; });
    next.InitSocket({}, {});
    next.SocketSend(saying("from the next client"));
    // The server reads the oldest datagram first, so one from the closed client would turn up here
    // instead.
    EXPECT_EQ(server.receiveMessage().opdata(), "from the next client");
}

TEST_F(UdpClient, RefusesAHostName) {
    record.set_ip("localhost");
    // The exception reaches the caller of `InitSocket` itself and leaves the client unconnected.
    EXPECT_THROW(client.InitSocket({}, {}), std::invalid_argument);
    EXPECT_FALSE(client.IsConnected());
}

} // namespace
} // namespace kelvarra
