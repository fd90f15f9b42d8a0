/*
 * Lets three clients talk to a Hall over local TCP and follows them from making a room to being
 * matched, then checks the battle setup that the hall hands to its hosting callback. Each
 * visitor's network callbacks put what arrives into mailboxes, and the test takes it out in order
 * of arrival, so an answer has to be taken before the next one is expected.
 */
#include "standin/Hall.h"

#include "app/services/GameConfig.h"
#include "net/Envelope.h"
#include "net/socket/NetworkThreads.h"
#include "net/socket/TCPClientUtils.h"
#include "net/support/Mailbox.h"
#include "net/support/Messages.h"

namespace kelvarra::standin {
namespace {

class HallVisitor {
public:
    /// Connects and makes a double room for a player of this race.
    explicit HallVisitor(int race) {
        m_client.InitSocket([this](bool connected) { m_connected.put(connected); },
                            [this](std::string_view body) { m_inbox.put(parseMessage<Packet::NetPacket>(body)); });
        // Waits for the connection, since the request below needs it.
        EXPECT_TRUE(m_connected.take());
        const std::string request =
            "command: CREATE roomType: ROOM_DOUBLE players {race: " + std::to_string(race) + "}";
        m_client.SocketSend(wrapMessage(test::message<Packet::RoomPacket>(request), Packet::ROOM));
        playerId = next<Packet::RoomPacket>(Packet::ROOM).ownerid();
    }

    // Takes the next packet as the answer, so nothing else may be waiting in the inbox.
    Packet::RoomCommand ask(Packet::HallCommand command) {
        Packet::HallPacket request;
        request.set_command(command);
        m_client.SocketSend(wrapMessage(request, Packet::HALL));
        return next<Packet::RoomPacket>(Packet::ROOM).command();
    }

    template <typename Message>
    Message next(Packet::OpCode opCode) {
        // Takes exactly one packet. A wrong opcode is reported, but the packet is used up all the
        // same.
        const Packet::NetPacket packet = m_inbox.take();
        EXPECT_EQ(packet.opcode(), opCode);
        return parseMessage<Message>(packet.opdata());
    }

    int playerId = 0;

private:
    // The mailboxes stand before the client so that they are built before it and destroyed after
    // it, as its callbacks write to them.
    test::Mailbox<bool> m_connected;
    test::Mailbox<Packet::NetPacket> m_inbox;
    TCPClientUtils m_client;
};

TEST(StandInHall, MatchesThoseWhoStillWaitAndFillsTheRoomWithComputerPlayers) {
    test::Mailbox<Packet::GameInitPacket> hosted;
    const Hall hall({.humansPerBattle = 2}, [&](const Packet::GameInitPacket& setup) {
        hosted.put(setup);
        return test::message<Packet::GameMatchedPacket>("gameId: 42");
    });
    // InitSocket() is given no address, so this is set before the first visitor is made.
    GameConfig::TcpClient = "127.0.0.1";
    GameConfig::TcpPort = hall.port();

    HallVisitor leaver(1);
    HallVisitor first(2);
    HallVisitor second(3);
    // With two humans to a battle, a leaver who still counted would be matched with `first`, and
    // race 1 would turn up in the lineup.
    EXPECT_EQ(leaver.ask(Packet::START_MATCH), Packet::MATCHING);
    EXPECT_EQ(leaver.ask(Packet::CANCEL_MATCH), Packet::MATCH_CANCELLED);
    // ask() returns only after the hall has answered, so `first` is in the queue before `second`.
    first.ask(Packet::START_MATCH);
    second.ask(Packet::START_MATCH);
    EXPECT_EQ(first.next<Packet::GameMatchedPacket>(Packet::GAME_MATCHED).gameid(), 42);
    EXPECT_EQ(second.next<Packet::GameMatchedPacket>(Packet::GAME_MATCHED).gameid(), 42);
    NetworkThreads::stopAll();

    const Packet::GameInitPacket setup = hosted.take();
    std::vector<std::array<int, 3>> lineup;
    for (const Packet::PlayerPacket& player : setup.players()) {
        lineup.push_back({player.team(), player.race(), player.aiopen()});
    }
    // Each entry is team, race, computer player. The humans come first, one to a team, then a
    // computer player for each team with the race of its human.
    ASSERT_EQ(lineup, (std::vector<std::array<int, 3>>{{1, 2, 0}, {2, 3, 0}, {1, 2, 1}, {2, 3, 1}}));
    EXPECT_EQ(setup.players(0).playerid(), first.playerId);
    EXPECT_EQ(setup.players(1).playerid(), second.playerId);
    EXPECT_NE(first.playerId, second.playerId);
}

} // namespace
} // namespace kelvarra::standin
