#include "net/connection/ConnectionFixture.h"

#include <future>
#include <thread>

namespace kelvarra::test {
namespace {

/// Keeps the receive thread at the start of its next datagram until the test lets it go on.
struct HoldingHost : ScriptedHost {
    std::int64_t nowInMilliseconds() const override {
        if (std::this_thread::get_id() != mainThread && holding.exchange(false)) {
            reached.set_value();
            release.get_future().wait();
        }
        return ScriptedHost::nowInMilliseconds();
    }

    std::thread::id mainThread = std::this_thread::get_id();
    mutable std::atomic<bool> holding = false;
    mutable std::promise<void> reached;
    mutable std::promise<void> release;
};

struct StaleDatagram {
    const char* name;
    Packet::NetPacket datagram;
    bool nextBattleIsOnline;

    friend void PrintTo(const StaleDatagram& stale, std::ostream* out) { *out << stale.name; }
};

std::vector<StaleDatagram> staleDatagrams() {
    return {
        {"Frame", wrapMessage(message<Packet::GamePacket>("frames {frame: 1}"), Packet::GAME), true},
        {"Result", wrapMessage(message<Packet::GameResultPacket>("gameId: 7 playerId: 5"), Packet::GAME_RESULT), true},
        {"End", wrapMessage(Packet::GameEndPacket(), Packet::GAME_END), true},
        {"ResultInOfflineBattle",
         wrapMessage(message<Packet::GameResultPacket>("gameId: 7 playerId: 5"), Packet::GAME_RESULT), false},
    };
}

/// The server of a finished battle speaks while the next battle begins: its datagram is already on its way through
/// the old socket when that socket is replaced.
class ReplacedSocket : public Connection, public testing::WithParamInterface<StaleDatagram> {
protected:
    ReplacedSocket() { connection.setHost(holdingHost); }

    std::shared_ptr<HoldingHost> holdingHost = std::make_shared<HoldingHost>();
    UdpPeer nextServer;
};

TEST_P(ReplacedSocket, DropsWhatTheOldSocketWasHandingOver) {
    initOnline();
    connection.SendCommand();
    server.receive();

    holdingHost->holding = true;
    server.send(GetParam().datagram.SerializeAsString());
    ASSERT_EQ(holdingHost->reached.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
    if (GetParam().nextBattleIsOnline) {
        UDPManager::g_gameMatchedPacket = std::make_shared<Packet::GameMatchedPacket>(nextServer.record(8));
        connection.Init(5, nullptr, nullptr);
    } else {
        UDPManager::g_gameMatchedPacket = nullptr;
        initWith(5, "");
    }
    holdingHost->release.set_value();
    NetworkThreads::stopAll(); // The old socket's thread finishes its datagram and ends.

    EXPECT_EQ(connection.queuedFrameCount(), 0U);
    EXPECT_EQ(connection.GameResult(), nullptr);
    EXPECT_EQ(connection.EndStep(), UDPManager::kUnconfirmed);
    EXPECT_FALSE(connection.bShowResult);
}

INSTANTIATE_TEST_SUITE_P(OldServer, ReplacedSocket, testing::ValuesIn(staleDatagrams()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace kelvarra::test
