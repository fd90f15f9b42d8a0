/*
 * Drives the connection's silence check with a clock that the tests move by hand. The constructor
 * brings a battle online with one frame heard, and `tickAfter` then advances `host->now` and runs
 * one update. Silence has to exceed 5000 ms before the error shows and a reconnect goes out: 5000
 * sends nothing, 5001 does.
 */
#include "net/connection/ConnectionFixture.h"
#include "support/LogCapture.h"

namespace kelvarra::test {
namespace {

class Watchdog : public Connection {
protected:
    static constexpr int kTicksPerSecond = 16;

    Watchdog() {
        initOnline();
        hear<Packet::GamePacket>(Packet::GAME, "frames {frame: 1}");
        engine.frame(1.0F / kTicksPerSecond);
    }

    void tickAfter(int milliseconds) {
        host->now += milliseconds;
        connection.OnUDPUpdate();
    }

    void expectReconnect() {
        EXPECT_THAT(sent<Packet::GameEnterPacket>(Packet::GAME_RECONNECTED), Reads("gameId: 7 playerId: 5"));
    }
};

TEST_F(Watchdog, ReconnectsAfterFiveSecondsAndKeepsFramesAndCommands) {
    connection.DrawCard = true;
    sendTick();
    tickAfter(5000);
    expectNothingSent();
    EXPECT_FALSE(host->errorShown);

    tickAfter(1);
    expectReconnect();
    EXPECT_TRUE(host->errorShown);
    // The command sent before the silence is still among the operations after the reconnect.
    EXPECT_EQ(sendTick().ops_size(), 1);

    hear<Packet::GamePacket>(Packet::GAME, "frames {frame: 2}");
    tickAfter(0);
    EXPECT_FALSE(host->errorShown);
    EXPECT_EQ(connection.queuedFrameCount(), 2U);
}

TEST_F(Watchdog, TheNextReconnectTakesFifteenMoreSecondsOfSilence) {
    tickAfter(5001);
    expectReconnect();
    hear<Packet::GamePacket>(Packet::GAME);
    for (int tick = 0; tick < 100; ++tick) {
        tickAfter(50);
    }
    // The hundred ticks above used up 5000 ms. The further wait is counted in ticks, not in
    // milliseconds: 15 * 16 + 1 = 241 ticks of 1 ms send nothing, and the 242nd reconnects.
    for (int tick = 0; tick <= 15 * kTicksPerSecond; ++tick) {
        tickAfter(1);
    }
    expectNothingSent();
    tickAfter(1);
    expectReconnect();
}

TEST_F(Watchdog, WaitsForTheNetworkToBeReachable) {
    host->reachable = false;
    tickAfter(5001);
    EXPECT_TRUE(host->errorShown);
    expectNothingSent();

    host->reachable = true;
    tickAfter(0);
    expectReconnect();
}

TEST_F(Watchdog, PacketsThatDoNotParseAreSilence) {
    connection.SendCommand();
    server.receive();
    LogCapture log;
    Packet::NetPacket broken;
    broken.set_opcode(Packet::GAME);
    broken.set_opdata("\xff"); // A field's tag cut short.
    // Three packets 2000 ms apart make 6000 ms; had one counted as heard, the silence would be too
    // short.
    for (int packet = 0; packet < 3; ++packet) {
        host->now += 2000;
        server.send(broken.SerializeAsString());
        ASSERT_TRUE(log.awaitError("udp datagram dropped"));
    }
    tickAfter(0);
    expectReconnect();
    EXPECT_TRUE(host->errorShown);
}

} // namespace
} // namespace kelvarra::test
