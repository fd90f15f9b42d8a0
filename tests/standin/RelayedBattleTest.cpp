/*
 * Tests a RelayedBattle without sockets or a clock: say() hands it packets as if they came from a
 * port, tick() gets its time from the test, and `sent` keeps the last packet for each port.
 * Messages are written as text, so a test shows just the fields that matter to it.
 */
#include "standin/RelayedBattle.h"

#include "net/Envelope.h"
#include "net/support/Messages.h"

#include <map>

namespace kelvarra::standin {
namespace {

using namespace std::chrono_literals;
using test::message;
using test::Reads;

/// Players 1 and 2 and a computer player. A client's socket is named by its port; player n starts on port n.
class Relay : public testing::Test {
protected:
    // Port and player are given separately, so a test can move a player to another socket.
    template <typename Message>
    void say(std::uint16_t port, int playerId, Packet::OpCode opCode, const std::string& fields = "") {
        const auto payload = message<Message>("gameId: 7 playerId: " + std::to_string(playerId) + " " + fields);
        battle.receive({.port = port}, wrapMessage(payload, opCode), now);
    }

    void upload(std::uint16_t port, const std::string& fields) {
        say<Packet::GamePacketToServer>(port, 1, Packet::GAME, fields);
    }

    void start() {
        say<Packet::GameEnterPacket>(1, 1, Packet::GAME_PREPARED);
        say<Packet::GameEnterPacket>(2, 2, Packet::GAME_PREPARED);
    }

    template <typename Message>
    Message lastTo(std::uint16_t port) {
        // Throws if nothing has been sent to that port yet.
        return parseMessage<Message>(sent.at(port).opdata());
    }

    TimePoint now{1000ms};
    // Declared before the battle, whose callback writes into it.
    std::map<std::uint16_t, Packet::NetPacket> sent;
    RelayedBattle battle{
        7, message<Packet::GameInitPacket>("players {playerId: 1} players {playerId: 2} players {aiOpen: 1}"),
        [this](Peer to, const Packet::NetPacket& packet) { sent[to.port] = packet; }, now};
};

TEST_F(Relay, StartsOnlyWhenEveryHumanIsPrepared) {
    say<Packet::PlayerInitPacket>(2, 2, Packet::GAME_INIT, "progress: 40");
    say<Packet::GameEnterPacket>(1, 1, Packet::GAME_PREPARED);
    // Player 2 has only reported progress, so the tick sends progress and no start.
    battle.tick(now);
    EXPECT_EQ(sent[1].opcode(), Packet::GAME_INIT_PROGRESS);
    EXPECT_EQ(lastTo<Packet::PlayerInitProgressPacket>(1).players(1).progress(), 40);

    say<Packet::GameEnterPacket>(2, 2, Packet::GAME_PREPARED);
    // The start goes out on the last human's packet, without a tick.
    EXPECT_EQ(sent[2].opcode(), Packet::GAME_START);
}

TEST_F(Relay, RelaysEachCommandOnceAndOffersFramesUntilTheyAreRun) {
    start();
    upload(1, "heartid: 2 clientSendStamp: 990 ops {packetId: 1 x: 5} ops {packetId: 2 command: Surrender}");
    // An older upload that arrives late and repeats command 1. The command is not relayed twice,
    // and the heart id and stamp sent back stay those of the newer upload.
    upload(1, "heartid: 1 clientSendStamp: 980 ops {packetId: 1 x: 5}");
    battle.tick(now);
    battle.tick(now + 30ms);
    // Each tick closed one frame with one of the two commands. Both frames are offered because the
    // client has not yet said that it ran them; the send stamp is 1000 + 30.
    EXPECT_THAT(lastTo<Packet::GamePacket>(1),
                Reads("ackPacketId: 2 heartid: 2 clientSendStamp: 990 serverRecvStamp: 1000 serverSendStamp: 1030 "
                      "frames {frame: 1 ops {playerId: 1 packetId: 1 x: 5}} "
                      "frames {frame: 2 ops {playerId: 1 packetId: 2 command: Surrender}}"));

    // Reports frames 1 and 2 as run, so player 1 is offered only frame 3. Player 2 has reported
    // nothing and is still offered all three.
    upload(1, "heartid: 3 currentFrame: 2");
    battle.tick(now);
    EXPECT_THAT(lastTo<Packet::GamePacket>(1).frames(), testing::ElementsAre(Reads("frame: 3")));
    EXPECT_EQ(lastTo<Packet::GamePacket>(2).frames_size(), 3);
}

TEST_F(Relay, ANewSocketCarriesOnButANewProcessStartsOver) {
    start();
    battle.tick(now);
    // Player 1 goes on from port 11. Having run frame 1, it is offered only frame 2.
    upload(11, "heartid: 9 currentFrame: 1 ops {packetId: 1 x: 1}");
    battle.tick(now);
    EXPECT_THAT(lastTo<Packet::GamePacket>(11).frames(),
                testing::ElementsAre(Reads("frame: 2 ops {playerId: 1 packetId: 1 x: 1}")));

    // GAME_ENTER marks a new process, which is told that two frames exist and numbers its commands
    // from 1 again.
    say<Packet::GameEnterPacket>(21, 1, Packet::GAME_ENTER);
    EXPECT_EQ(lastTo<Packet::GameInitPacket>(21).currentframe(), 2);
    upload(11, "heartid: 10 currentFrame: 2 ops {packetId: 1 x: 1}");
    // Uses packet id 1 a second time. Frame 3 must carry this x of 2 and not the 1 that the old
    // socket repeats.
    upload(21, "heartid: 1 ops {packetId: 1 x: 2}");
    battle.tick(now);
    const auto offered = lastTo<Packet::GamePacket>(21);
    ASSERT_EQ(offered.frames_size(), 3);
    EXPECT_THAT(offered.frames(2), Reads("frame: 3 ops {playerId: 1 packetId: 1 x: 2}"));
}

TEST_F(Relay, SettlesOnTheFirstResultAndNoticesADifferentOne) {
    start();
    battle.tick(now);
    say<Packet::GameResultPacket>(1, 1, Packet::GAME_RESULT, "score: 5");
    EXPECT_FALSE(battle.isOver(now));
    EXPECT_TRUE(battle.isOver(now + 1ms)) << "a silent player is not waited for";

    say<Packet::GameResultPacket>(2, 2, Packet::GAME_RESULT, "score: 6");
    // The later result does not replace the first: player 2 is sent the settled score of 5.
    EXPECT_EQ(lastTo<Packet::GameResultPacket>(2).score(), 5);
    EXPECT_TRUE(battle.isOver(now));
    const BattleReport report = battle.report();
    EXPECT_FALSE(report.resultsAgree);
    // The recording begins with an empty frame 0, so a frame's index is its number.
    EXPECT_THAT(report.recording.frames(), testing::ElementsAre(Reads(""), Reads("frame: 1")));
    EXPECT_EQ(report.recording.gameresult(0).score(), 5);
}

} // namespace
} // namespace kelvarra::standin
