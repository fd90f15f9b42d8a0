/*
 * Follows player input from the joystick and card requests into numbered commands and on to the
 * server. AddCommand turns whatever is pending into at most one command, and SendCommand uploads
 * the commands that are not yet acknowledged, so one command can appear in several uploads. The
 * tests read these uploads to see when a number is given out, when a command is dropped, and what
 * a new battle resets.
 */
#include "battle/tables/TableItem.h"
#include "net/connection/ConnectionFixture.h"

namespace kelvarra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Connection, AnUploadCarriesAllPendingInputAsOneCommand) {
    initOnline();
    connection.HandledFrame = 46;
    EXPECT_THAT(sendTick(), Reads("gameId: 7 playerId: 5 currentFrame: 46 heartid: 1 clientSendStamp: 1000"));

    const CardBase card(TableItem::parse(R"([601, "", 1, 1, 1, 3, 1, "", "", 1, 0, 0, []])"));
    // The stick is sent in hundredths cut toward zero: 99.9 becomes 99 and -55.5 becomes -55.
    player.joystick = {0.999F, -0.555F};
    connection.PlacedCard = PlacedCardData{3, &card, 10240, -4096};
    // The two requests share one field, where a change counts 1 and a draw 2, so together they
    // give 3.
    connection.ChangedCard = connection.DrawCard = true;
    EXPECT_THAT(sendTick().ops(), ElementsAre(Reads("packetId: 1 x: 99 y: -55 cardId: 601 slotId: 3 placeCardX: 10240 "
                                                    "placeCardY: -4096 changeCard: 3")));

    player.joystick = {};
    // The one command is number 1, repeated because it was not acknowledged. A request still
    // pending would have added a second.
    EXPECT_EQ(sendTick().ops_size(), 1) << "the requests are used up";
}

TEST_F(Connection, InputWaitsForTheCountdownAndForALivingHero) {
    initOnline();
    connection.DrawCard = true;
    GameData::g_uGameLogicFrame = GameData::g_uGameStartFrame;
    EXPECT_THAT(sendTick().ops(), IsEmpty());

    ++GameData::g_uGameLogicFrame;
    GameData::map().Catalog = MapCatalog::kStandard;
    EXPECT_THAT(sendTick().ops(), IsEmpty());

    GameData::map().Catalog = MapCatalog::kFaceToFace;
    // The request has outlasted both blocked ticks, and they used up no number.
    EXPECT_THAT(sendTick().ops(), ElementsAre(Reads("packetId: 1 changeCard: 2")));
}

TEST_F(Connection, TheOldest24CommandsAreRepeatedUntilAcknowledged) {
    initOnline();
    // Unlike the card requests this stays set, so each AddCommand makes a new command.
    connection.gameCommand = Packet::Surrender;
    for (int i = 0; i < 29; ++i) {
        connection.AddCommand();
    }
    const auto window = [this] {
        const Packet::GamePacketToServer upload = sendTick();
        return std::pair(upload.ops(0).packetid(), upload.ops().rbegin()->packetid());
    };
    EXPECT_EQ(window(), std::pair(1, 24));
    hear<Packet::GamePacket>(Packet::GAME, "ackPacketId: 4");
    EXPECT_EQ(window(), std::pair(5, 28));
    hear<Packet::GamePacket>(Packet::GAME, "ackPacketId: 30");
    // A late, lower acknowledgement must not bring back commands that are already confirmed.
    hear<Packet::GamePacket>(Packet::GAME, "ackPacketId: 2");
    EXPECT_EQ(window(), std::pair(31, 32));
    EXPECT_EQ(connection.CachedLocalRenderCommand().size(), 32U);
}

TEST_F(Connection, NothingOfOneBattleReachesTheNext) {
    initOnline();
    connection.gameCommand = Packet::Surrender;
    sendTick();
    connection.DrawCard = true;
    // These stamps give a delay of 999 ms, so the 0 expected later shows that the samples were
    // cleared.
    hear<Packet::GamePacket>(Packet::GAME,
                             "frames {frame: 1} clientSendStamp: 1 serverRecvStamp: 1 serverSendStamp: 1");
    hear<Packet::GameResultPacket>(Packet::GAME_RESULT);

    initOnline();
    connection.ChangedCard = true;
    // The field would be 3 if the draw request of the first battle had survived.
    EXPECT_THAT(sendTick(),
                Reads("gameId: 7 playerId: 5 heartid: 1 clientSendStamp: 1000 ops {packetId: 1 changeCard: 1}"));
    EXPECT_EQ(connection.EndStep(), 0);
    EXPECT_FALSE(connection.bShowResult || connection.GameResult());
    EXPECT_EQ(connection.GetUDPDelay(), 0);
    EXPECT_EQ(connection.PopFirstPacket(), nullptr);
    // Frame 1 is accepted again only because the expected number starts over.
    hear<Packet::GamePacket>(Packet::GAME, "frames {frame: 1}");
    EXPECT_EQ(connection.queuedFrameCount(), 1U);
}

} // namespace
} // namespace kelvarra::test
