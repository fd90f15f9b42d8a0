/*
 * Covers what arrives at the connection and what stands in for it when there is no server. Most
 * tests hand messages over directly, while the handshake test sends real datagrams through the
 * receive thread. Frames leave through PopFirstPacket in all cases: online from the queue, offline
 * built from local commands, and in a replay from the recording.
 */
#include "engine/reflect/Convert.h"
#include "net/connection/ConnectionFixture.h"
#include "net/socket/UDPClientUtils.h"

namespace kelvarra::test {
namespace {

TEST_F(Connection, FramesAreQueuedOnlyInTurn) {
    initOnline();
    // Each pair holds the frames of one datagram and the queue length after it. Only the direct
    // successor is accepted, and frames are not sorted within a datagram: after frame 4, the offer
    // 6, 5 adds just 5, and 6 has to be sent again.
    const std::vector<std::pair<std::vector<int>, std::size_t>> offers{{{2}, 0}, {{1, 2, 3}, 3}, {{3, 4}, 4},
                                                                       {{6}, 4}, {{6, 5}, 5},    {{5, 6}, 6}};
    for (const auto& [numbers, queued] : offers) {
        std::string frames;
        for (const int number : numbers) {
            frames += "frames {frame: " + std::to_string(number) + "} ";
        }
        hear<Packet::GamePacket>(Packet::GAME, frames);
        EXPECT_EQ(connection.queuedFrameCount(), queued) << frames;
    }
    for (int number = 1; number <= 6; ++number) {
        EXPECT_EQ(connection.PopFirstPacket()->frame(), number);
    }
    // Online, an empty queue gives null and no frame is made up.
    EXPECT_EQ(connection.PopFirstPacket(), nullptr);
}

TEST_F(Connection, TheDelayIsTheMeanOfTheLast29RoundTripsWithoutTheServersShare) {
    initOnline();
    const auto sample = [this](int delay) {
        // The server holds the message for 90 - 50 = 40 ms, which is taken off the round trip, so
        // only the given delay should remain.
        hear<Packet::GamePacket>(Packet::GAME, "serverRecvStamp: 50 serverSendStamp: 90 clientSendStamp: " +
                                                   std::to_string(host->now - 40 - delay));
    };
    // A message that lacks the stamps of either side must not count as a sample.
    hear<Packet::GamePacket>(Packet::GAME, "serverRecvStamp: 50 serverSendStamp: 90");
    hear<Packet::GamePacket>(Packet::GAME, "clientSendStamp: 900");
    sample(0);
    EXPECT_EQ(connection.GetUDPDelay(), 0);

    sample(301);
    sample(10);
    // 155 is (301 + 10) / 2 without its fraction. The sample of 0 is not counted, since a third
    // value would bring the mean down to 103.
    EXPECT_EQ(connection.GetUDPDelay(), 155);
    for (int i = 2; i < 29; ++i) {
        sample(10);
    }
    EXPECT_EQ(connection.GetUDPDelay(), 20);
    // With 29 samples the mean is 581 / 29, about 20. One more pushes out the 301 and leaves only
    // tens.
    sample(10);
    EXPECT_EQ(connection.GetUDPDelay(), 10);
}

TEST_F(Connection, TheHandshakeIsAnnouncedDespiteAMalformedPayload) {
    Mailbox<engine::Notification> heard;
    for (const char* name : {"UDP_INITED", "UDP_ENTER_GAME", "GAME_START", "BattleLoadMediator.GAME_INIT_PROGRESS",
                             "Battle3V3LoadMediator.GAME_INIT_PROGRESS"}) {
        engine::Facade::registerCommand(name, [&heard](const auto& notification) { heard.put(notification); });
    }
    // Both mediators are present, so a progress message sent to the wrong one would be heard under
    // the other name.
    engine::Facade::registerMediator(std::make_shared<engine::Mediator>("Battle3V3LoadMediator"));
    engine::Facade::registerMediator(std::make_shared<engine::Mediator>("BattleLoadMediator"));
    initOnline();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.take().name, "UDP_INITED");

    // The server learns where to send its answers from a datagram it has received, so one has to
    // go out first.
    sendTick();
    const auto answer = [this](const auto& payload, Packet::OpCode opCode) {
        server.send(wrapMessage(payload, opCode).SerializeAsString());
    };
    // The single byte 0xFF announces a further byte that never comes, so the payload cannot be
    // parsed. The thread has to go on to the valid message after it.
    server.send(message<Packet::NetPacket>(R"(opCode: GAME_INIT opData: "\377")").SerializeAsString());
    answer(message<Packet::GameInitPacket>("map: 4 gameType: ROOM_MELEE"), Packet::GAME_INIT);
    answer(message<Packet::PlayerInitProgressPacket>("players {progress: 93}"), Packet::GAME_INIT_PROGRESS);
    answer(Packet::HallPacket(), Packet::GAME_START);

    EXPECT_EQ(heard.take().name, "UDP_ENTER_GAME");
    EXPECT_EQ(connection.MapInfo()->MapSkin, 4);
    EXPECT_EQ(connection.gameInitPacket()->map(), 4);
    EXPECT_EQ(GameData::g_GameType, Packet::ROOM_MELEE);
    const engine::Notification progress = heard.take();
    EXPECT_EQ(progress.name, "BattleLoadMediator.GAME_INIT_PROGRESS");
    EXPECT_THAT(engine::fromValue<Packet::PlayerInitProgressPacket&>(progress.body), Reads("players {progress: 93}"));
    EXPECT_EQ(heard.take().name, "GAME_START");
    // The commands refer to the local mailbox, which is gone before the fixture's destructor runs.
    // The threads must therefore end here.
    NetworkThreads::stopAll();
}

TEST_F(Connection, OfflineEachFrameIsMadeWithOneLocalCommand) {
    initWith(5, "map: 3");
    EXPECT_EQ(connection.MapInfo()->MapSkin, 3);
    player.joystick = {1, 0};
    connection.AddCommand();
    connection.AddCommand();
    // The frame number is the logic frame plus one, here 46 + 1, and each frame uses up one
    // waiting command.
    EXPECT_THAT(*connection.PopFirstPacket(), Reads("frame: 47 ops {playerId: 5 packetId: 1 x: 100}"));
    ++GameData::g_uGameLogicFrame;
    EXPECT_THAT(*connection.PopFirstPacket(), Reads("frame: 48 ops {playerId: 5 packetId: 2 x: 100}"));
    EXPECT_THAT(connection.PopFirstPacket()->ops(), testing::IsEmpty());
}

TEST_F(Connection, AReplaySkipsItsFirstFrameGoesOnWithEmptyOnesAndHasNoSocket) {
    UDPManager::g_gameMatchedPacket = std::make_shared<Packet::GameMatchedPacket>(server.record(7));
    initWith(0, "frames {} frames {frame: 1 ops {x: 1}} gameResult {scores {playerId: 2 win: 1}}");
    EXPECT_THAT(*connection.PopFirstPacket(), Reads("frame: 1 ops {x: 1}"));
    EXPECT_THAT(*connection.PopFirstPacket(), Reads("frame: 47"));
    EXPECT_EQ(connection.GetPlayerScore(2)->win(), 1);
    EXPECT_EQ(connection.GetPlayerScore(3), nullptr);

    // A replay already has its result, so a local end changes neither the score nor the step.
    connection.GameToEnd({}, 900);
    EXPECT_EQ(connection.Score(), 0);
    EXPECT_EQ(connection.EndStep(), 0);

    UDPClientUtils client([]() -> const auto& { return *UDPManager::g_gameMatchedPacket; });
    EXPECT_THROW(client.InitSocket({}, {}), std::logic_error);
}

} // namespace
} // namespace kelvarra::test
