/*
 * Runs the TCP client against a real acceptor on loopback, on a port that the system picks. The
 * client calls its routines on its own thread, and they report through mailboxes on which the
 * test's thread waits. `results` gets the outcome of connecting, `bodies` the received frames, and
 * `ended` a signal once the routines are released. The tests show that an orderly close or a
 * broken length leads to a new connection, while a reset ends the client.
 */
#include "net/socket/TCPClientUtils.h"

#include "app/services/GameConfig.h"
#include "net/socket/NetworkThreads.h"
#include "net/socket/TcpFraming.h"
#include "net/support/Mailbox.h"
#include "net/support/Messages.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <thread>

namespace kelvarra {
namespace {

using namespace std::literals;
using asio::ip::tcp;

class TcpClient : public testing::Test {
protected:
    TcpClient() {
        GameConfig::TcpClient = "127.0.0.1";
        GameConfig::TcpPort = server.local_endpoint().port();
    }
    // The routines write into the fixture's mailboxes, so the threads have to stop before the
    // members are destroyed.
    ~TcpClient() override { NetworkThreads::stopAll(); }

    /// Opens the client; `onBody` runs on its thread before the body goes into `bodies`.
    void open(const std::function<void()>& onBody = [] {}) {
        client->InitSocket([this](bool connected) { results.put(connected); },
                           [this, onBody, held = endSignal()](std::string_view body) {
                               onBody();
                               bodies.put(std::string(body));
                           });
    }

    // Takes one `true` from `results` for each connection, so a test can later check that no
    // further result came.
    tcp::socket accept() {
        tcp::socket connection = server.accept();
        EXPECT_TRUE(results.take());
        return connection;
    }

    /// Tells `ended` when the client's thread lets go of its routines, which is the last thing that it does.
    std::shared_ptr<void> endSignal() {
        // A `shared_ptr` built with a deleter runs it even for a null pointer, when the last copy
        // goes.
        return {nullptr, [this](void*) { ended.put(true); }};
    }

    static void write(tcp::socket& connection, const std::string& bytes) {
        asio::write(connection, asio::buffer(bytes));
    }

    asio::io_context io;
    tcp::acceptor server{io, {asio::ip::address_v4::loopback(), 0}};
    test::Mailbox<bool> results;
    test::Mailbox<std::string> bodies;
    test::Mailbox<bool> ended;
    const Packet::NetPacket hello = test::message<Packet::NetPacket>("opCode: HALL opData: 'hello!'");
    /// With the usual second for a connect, a stalled machine could fail an attempt that the test counts on.
    std::unique_ptr<TCPClientUtils> client = std::make_unique<TCPClientUtils>(test::kGiveUpAfter);
};

TEST_F(TcpClient, ExchangesFramesAndSurvivesAFailingRoutine) {
    EXPECT_FALSE(client->SocketSend(hello));
    open([failed = false]() mutable {
        // Only the first call throws, which costs the first body; the frames after it must still
        // arrive.
        if (!std::exchange(failed, true)) {
            throw std::runtime_error("script error");
        }
    });
    tcp::socket connection = accept();
    EXPECT_TRUE(client->Connecting());

    ASSERT_TRUE(client->SocketSend(hello));
    // Four bytes of length, two for the opcode field and eight for the data field make 14, and the
    // length 0e counts itself.
    std::string sent(14, '\0');
    asio::read(connection, asio::buffer(sent));
    EXPECT_EQ(sent, "\x0e\0\0\0"s + hello.SerializeAsString());

    const std::string longBody(5000, 'x');
    write(connection, makeTcpFrame("thrown on") + makeTcpFrame(longBody) + makeTcpFrame(""));
    EXPECT_EQ(bodies.take(), longBody);
    EXPECT_EQ(bodies.take(), "");
}

TEST_F(TcpClient, StartsAfreshAfterACloseAndAfterABrokenLength) {
    open();
    tcp::socket closed = accept();
    // The frame has 13 bytes, of which the header and "cut" are sent. These leftovers must not run
    // into the stream of the next connection.
    write(closed, makeTcpFrame("cut short").substr(0, 7));
    closed.close();

    tcp::socket broken = accept();
    // Little-endian, this announces 2147483647 bytes.
    write(broken, "\xff\xff\xff\x7f");

    tcp::socket good = accept();
    write(good, makeTcpFrame("whole"));
    EXPECT_EQ(bodies.take(), "whole");
}

TEST_F(TcpClient, EndsAtAResetAndThenRefusesToSend) {
    open();
    tcp::socket connection = accept();
    // Lingering for zero seconds makes the close send a reset instead of an orderly end.
    connection.set_option(tcp::socket::linger(true, 0));
    connection.close();
    ended.take();
    EXPECT_FALSE(client->SocketSend(hello));
    EXPECT_FALSE(client->Connecting());
    EXPECT_TRUE(results.empty());
}

TEST_F(TcpClient, GivesUpAtTheThirdFailure) {
    // Bound but never listening, this socket holds a port at which no connection can succeed.
    tcp::socket deaf(io, {asio::ip::address_v4::loopback(), 0});
    GameConfig::TcpPort = deaf.local_endpoint().port();
    client = std::make_unique<TCPClientUtils>(1ms);
    open();
    EXPECT_FALSE(results.take());
    ended.take();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(TCPClientUtils::ErrorMessage(), "[3]@连接超时127.0.0.1:" + std::to_string(GameConfig::TcpPort));

    TCPClientUtils next(test::kGiveUpAfter);
    next.InitSocket({}, {});
    EXPECT_EQ(TCPClientUtils::ErrorMessage(), std::nullopt);
}

TEST_F(TcpClient, RefusesAHostName) {
    GameConfig::TcpClient = "localhost";
    EXPECT_THROW(open(), std::invalid_argument);
}

TEST_F(TcpClient, CanBeDestroyedByItsOwnRoutine) {
    // The client goes away while its routine runs, so the routine has to outlive it: "last" is put
    // into `bodies` after the reset. Waiting for `ended` before looking at `bodies` makes sure
    // that nothing more can come.
    open([this] { client.reset(); });
    tcp::socket connection = accept();
    write(connection, makeTcpFrame("last") + makeTcpFrame("too late"));
    ended.take();
    EXPECT_EQ(bodies.take(), "last");
    EXPECT_TRUE(bodies.empty());
}

TEST_F(TcpClient, CanBeDestroyedUnderTheLockThatItsRoutineWaitsFor) {
    std::mutex scriptLock;
    test::Mailbox<bool> waiting;
    open([&] {
        waiting.put(true);
        const std::scoped_lock lock(scriptLock);
    });
    tcp::socket connection = accept();
    {
        const std::scoped_lock lock(scriptLock);
        write(connection, makeTcpFrame("held up"));
        waiting.take();
        // The routine can't return until this thread gives up the lock, so a destructor that
        // waited for the client's thread would never finish.
        client.reset();
    }
    // The routine refers to `scriptLock` and `waiting`, which must live until it is released.
    ended.take();
}

TEST_F(TcpClient, QuittingFreesABlockedReadAndABlockedSend) {
    open();
    tcp::socket connection = accept();
    Packet::NetPacket huge;
    huge.set_opdata(std::string(1 << 20, 'x'));
    // The peer never reads, so the buffers fill and a send gets stuck. The thread is joined before
    // `connection` closes, so quitting alone has to make `SocketSend` return false.
    const std::jthread sender([&] {
        while (client->SocketSend(huge)) {
        }
    });
    connection.wait(tcp::socket::wait_read);
    client->SocketQuit();
    ended.take();
}

} // namespace
} // namespace kelvarra
