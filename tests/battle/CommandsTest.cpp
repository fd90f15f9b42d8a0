/*
 * Checks how a battle treats commands, both those that arrive in server frames and those the local
 * player gives. Arena::run() hands the same operations to each frame it plays, and they take
 * effect one frame later, which is why many tests run an extra frame. Bad input must be dropped or
 * limited without stopping the frame for the other player.
 */
#include "battle/Arena.h"
#include "math/SRandom.h"

#include <limits>

namespace kelvarra {
namespace {

using Commands = Arena;

Packet::GameOpToClient commandOf(int playerId, int changeCard = 0) {
    Packet::GameOpToClient op;
    op.set_playerid(playerId);
    op.set_changecard(changeCard);
    return op;
}

// The coordinate travels as the raw fixed-point number; the other one is left unset and so is 0.
Packet::GameOpToClient placement(int playerId, Fix64 x) {
    Packet::GameOpToClient op = commandOf(playerId);
    op.set_cardid(1);
    op.set_slotid(1);
    op.set_placecardx(x.raw());
    return op;
}

// Both placements name the same card. The first uses it up, so the unit stands at 5 and not at 9,
// and the energy of 2 is left untouched.
TEST_F(Commands, APlacementRunsAFrameLaterEvenWithoutTheEnergy) {
    start({{}}, {{}}, {1});
    player(1).m_nEnergy = 2;

    run(1, {placement(1, 5), placement(1, 9)});
    EXPECT_EQ(player(1).getUnitAmount(), 0);
    run(1);

    EXPECT_EQ(player(1).m_listUnits.back()->m_fixv3LogicPosition, FixVector3(5, 0, 0));
    EXPECT_TRUE(player(1).m_listCards.empty());
    EXPECT_EQ(player(1).m_nEnergy, 2);
}

// The unit table holds no unit for the card, so the placement fails and the card stays in hand.
TEST_F(Commands, ACommandThatFailsIsDroppedAndTheOthersStillRun) {
    start({}, {{}}, {1});
    Packet::GameOpToClient surrender = commandOf(2);
    surrender.set_command(Packet::Surrender);

    run(1, {placement(1, 0), surrender});
    run(2);

    EXPECT_TRUE(player(2).m_bSurrender);
    EXPECT_EQ(player(1).m_listCards.size(), 1U);
    EXPECT_EQ(m_map->logicFrames, 3);
}

// The single operation of player 2 carries a surrender, a placement and a move. The move's x is
// cut to 100 and becomes 1.0, while -50 becomes -0.5.
TEST_F(Commands, AbsurdNumbersFromAPeerAreIgnoredOrLimited) {
    start({{}}, {{}}, {1});
    Packet::GameOpToClient op = placement(2, Fix64::FromRaw(std::numeric_limits<std::int64_t>::min()));
    op.set_command(Packet::Surrender);
    op.set_x(std::numeric_limits<int>::max());
    op.set_y(-50);

    run(2, {placement(1, 1000 + Fix64::FromRaw(1)), op});

    EXPECT_EQ(player(1).getUnitAmount() + player(2).getUnitAmount(), 0);
    EXPECT_TRUE(player(2).m_bSurrender);
    EXPECT_EQ(player(2).m_hero->m_v3CurrentFaceDirection, FixVector3(1.0, 0.0, -0.5));
}

TEST_F(Commands, ADrawFromNoDeckCostsNothing) {
    start();
    player(1).m_nEnergy = 5;
    const std::uint64_t state = SRandom::state();

    run(2, {commandOf(1, 2)});

    EXPECT_EQ(player(1).m_nEnergy, 5);
    // Peers share the random sequence, so a draw that yields nothing must not advance it.
    EXPECT_EQ(SRandom::state(), state);
}

TEST_F(Commands, ADeckCardThatDoesNotExistIsNamedAtTheStart) {
    try {
        start({}, {}, {777});
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "card 777 of player 1 is not in the card table");
    }
}

// Refused with no energy, then just past the limit of 10, then while another placement waits. The
// card leaves the hand when a frame brings the command back.
TEST_F(Commands, ALocalPlacementIsCheckedAndWaitsAlone) {
    start({{}}, {{}}, {1});
    run(1);
    Player& local = player(1);
    const CardData* const card = local.m_listCards.at(0);
    EXPECT_FALSE(local.PlaceCardCommand(card, 0, 100));
    local.m_nEnergy = 3;

    EXPECT_FALSE(local.PlaceCardCommand(card, Fix64(10.001), 100));
    EXPECT_TRUE(local.PlaceCardCommand(card, 10, 100));
    EXPECT_FALSE(local.PlaceCardCommand(card, 0, 100));

    EXPECT_EQ(m_connection.PlacedCard->m_lX, Fix64(10).raw());
    EXPECT_EQ(local.m_listCards.size(), 1U);
}

// Two moves are sent and none has returned, so the hero is drawn two steps ahead of its logical
// place. Once both have come back, the two positions agree.
TEST_F(Commands, TheLocalHeroIsPredictedAheadByTheCommandsOnTheirWay) {
    start();
    const UnitHero& hero = *player(1).m_hero;
    m_connection.localCommands.resize(2);
    m_connection.localCommands[0].set_x(100);
    m_connection.localCommands[1].set_x(100);
    m_connection.SendMoveCommandCount = 2;
    const Fix64 step = GameData::g_fixFrameLen;

    run(3);
    EXPECT_EQ(hero.m_fixv3LogicPosition.x, 0);
    EXPECT_EQ(hero.m_v3RenderPosition.x, 2 * step);

    Packet::GameOpToClient op = commandOf(1);
    op.set_x(100);
    run(2, {op});
    run(1);
    EXPECT_EQ(m_connection.RecvMoveCommandCount, 2);
    EXPECT_EQ(hero.m_fixv3LogicPosition.x, 2 * step);
    EXPECT_EQ(hero.m_v3RenderPosition, hero.m_fixv3LogicPosition);
}

} // namespace

} // namespace kelvarra
