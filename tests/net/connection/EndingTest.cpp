/*
 * Walks a battle through its closing exchange with the server, and through the shorter path it
 * takes offline. Online, the client announces the end, uploads its result once the server has
 * answered, and confirms the close after the server's own result has come. Calling EndGame again
 * repeats the message of the current step, and step 3 is reached only when the exchange is done.
 * Each helper reads what was sent, so that the next check starts with the next datagram.
 */
#include "net/connection/ConnectionFixture.h"

namespace kelvarra::test {
namespace {

using testing::ElementsAre;

class Ending : public Connection {
protected:
    void endLocally(const std::string& rows, int score = 0) {
        const auto result = message<Packet::GameResultPacket>(rows);
        connection.GameToEnd({result.scores().begin(), result.scores().end()}, score);
    }

    void endOnline() {
        initOnline();
        // A single room on a real map is needed for the outcome to be saved at the close.
        hear<Packet::GameInitPacket>(Packet::GAME_INIT, "gameType: ROOM_SINGLE map: 1");
        endLocally("scores {playerId: 5}", 300);
        // The announcement goes out from GameToEnd itself, before any call of EndGame.
        expectSent(Packet::GAME_TO_END);
    }

    void expectSent(Packet::OpCode opCode) {
        EXPECT_THAT(sent<Packet::GameEndPacket>(opCode), Reads("gameId: 7 playerId: 5"));
    }

    void hearResultAndExpectTheClose() {
        EXPECT_FALSE(connection.bShowResult);
        hear<Packet::GameResultPacket>(Packet::GAME_RESULT, "scores {playerId: 5 win: 1 race: 2}");
        hear<Packet::GameEndPacket>(Packet::GAME_END);
        EXPECT_TRUE(connection.bShowResult);
        connection.EndGame();
        expectSent(Packet::GAME_END);

        // This second result only confirms the close. It is empty, yet the saved outcome still has
        // the win and race of the first one.
        hear<Packet::GameResultPacket>(Packet::GAME_RESULT);
        connection.EndGame();
        EXPECT_EQ(connection.EndStep(), 3);
        EXPECT_THAT(host->saved, ElementsAre(BattleOutcome{.win = 1, .ownRace = 2}));
        EXPECT_EQ(UDPManager::g_gameMatchedPacket, nullptr);
    }
};

TEST_F(Ending, EachMessageIsRepeatedUntilItIsAnswered) {
    endOnline();
    connection.EndGame();
    expectSent(Packet::GAME_TO_END);
    // A second local end sends the announcement again but replaces nothing: the upload below still
    // has score 300 and no win.
    endLocally("scores {playerId: 5 win: 1}", 400);
    expectSent(Packet::GAME_TO_END);

    hear<Packet::GameEndPacket>(Packet::GAME_END);
    for (int tick = 0; tick < 2; ++tick) {
        connection.EndGame();
        EXPECT_THAT(sent<Packet::GameResultPacket>(Packet::GAME_RESULT),
                    Reads("gameId: 7 playerId: 5 frame: 46 score: 300 scores {playerId: 5}"));
    }
    hearResultAndExpectTheClose();
}

TEST_F(Ending, TheServersResultMayComeFirst) {
    endOnline();
    hearResultAndExpectTheClose();
}

TEST_F(Ending, OfflineTheLocalResultIsSavedForSingleAndDoubleRoomsOnARealMap) {
    struct Case {
        std::string battle;
        std::string rows;
        std::vector<BattleOutcome> saved;
    };
    const std::string rows = "scores {playerId: 6 race: 1} scores {playerId: 5 win: 1 race: 2} "
                             "scores {playerId: 7 race: 3}";
    // With two other players the later row counts, so player 7 and race 3 are saved. Without a row
    // for player 5, the win and own race stay 0.
    const std::vector<Case> cases{
        {"gameType: ROOM_SINGLE map: 3", rows, {{7, 1, 2, 3, 1}}},
        {"gameType: ROOM_DOUBLE map: 3", "scores {playerId: 7 win: 1 race: 3}", {{7, 0, 0, 3, 1}}},
        {"gameType: ROOM_MELEE map: 3", rows, {}},
        {"gameType: ROOM_SINGLE", rows, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.battle);
        host->saved.clear();
        initWith(5, each.battle);
        endLocally(each.rows);
        EXPECT_TRUE(connection.bShowResult);
        connection.EndGame();
        EXPECT_EQ(connection.EndStep(), 3);
        EXPECT_EQ(host->saved, each.saved);
    }
}

} // namespace
} // namespace kelvarra::test
