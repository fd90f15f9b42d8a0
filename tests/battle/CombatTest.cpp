/*
 * Pins down the combat rules with exact numbers: damage order, shields, buffs, auras, targeting,
 * skills that end themselves, and where bullets and buildings are put. Each test describes its
 * units as table rows, starts a battle through Arena, places the units and then either strikes
 * directly or runs logic frames. Effects that depend on time or on who stands nearby need frames;
 * plain hits do not. Several tests start more than one battle, which replaces the tables and the
 * units of the one before.
 */
#include "battle/Arena.h"
#include "battle/bullets/BulletObject.h"
#include "battle/units/Reach.h"
#include "engine/physics/Colliders.h"
#include "map/terrain/Grids.h"
#include "map/terrain/GroundLayers.h"
#include "math/SRandom.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace kelvarra {
namespace {

using Combat = Arena;

constexpr int kDummy = 9;

// Makes a unit with one skill of one stage, which is the stage that strike() sets off. `trigger`
// matters for skills that start by themselves, such as 4, on creation.
UnitRow casterOf(const StageRow& stage, int id = 1, int trigger = 0) {
    return {.id = id, .skills = {{.trigger = trigger, .stages = {stage}}}};
}

// The loss shows the order of the steps. A bonus of 10 and then 50 percent make (100 + 10) * 1.5 =
// 165, where the other order would give 160. A bonus of -150 would leave -50, and the hit is held
// at 1. In the third case (100 - 20) / 2 - 10 = 30.
TEST_F(Combat, AHitPassesItsModifiersInOrder) {
    // Armour of 15 against 10 leaves -5, a gain of 5 points. Reflection takes 30 of the full 100
    // before armour takes 10, which leaves 60; the other way round the attacker would lose 27. The
    // percentages are 10 percent of 1000 and of 500, together 150.
    const struct {
        const char* name;
        StageRow hit;
        std::string attackerAttributes;
        std::string victimAttributes;
        int loss;
        int attackerLoss;
    } cases[] = {
        {"bonus, then factor", {.effects = "[[1,-100]]"}, "[[3,10],[4,50]]", "[]", 165, 0},
        {"a bonus never turns a hit round", {.effects = "[[1,-100]]"}, "[[3,-150]]", "[]", 1, 0},
        {"any hit, then its type", {.effects = "[[1,-100]]", .hurtType = 1}, "[]", "[[7,20],[8,-50],[5,10]]", 30, 0},
        {"near damage keeps one point", {.effects = "[[1,-100]]", .hurtType = 4}, "[]", "[[36,-100]]", 1, 0},
        {"magic damage does not", {.effects = "[[1,-100]]", .hurtType = 1}, "[]", "[[6,-100]]", 0, 0},
        {"armour may heal", {.effects = "[[1,-10]]", .hurtType = 3}, "[]", "[[32,15]]", -5, 0},
        {"reflection comes before armour", {.effects = "[[1,-100],[12,30]]"}, "[]", "[[7,10]]", 60, 30},
        {"percentages of full and present", {.effects = "[[2,-10],[37,-10]]"}, "[]", "[]", 150, 0},
        {"splash hits the target again", {.effects = "[[1,-100]]", .explode = 75}, "[]", "[]", 200, 0},
    };
    for (const auto& each : cases) {
        UnitRow row = casterOf(each.hit);
        row.attributes = each.attackerAttributes;
        start({row, {.id = kDummy, .attributes = each.victimAttributes}});
        BattleUnitObject& attacker = place(1, 1);
        BattleUnitObject& victim = place(2, kDummy);
        // Half of the full 1000, so that a percentage of the full points differs from one of the
        // present points, and healing has room to show.
        victim.m_fixHp = 500;

        strike(attacker, victim);

        EXPECT_EQ(500 - victim.m_fixHp, each.loss) << each.name;
        EXPECT_EQ(1000 - attacker.m_fixHp, each.attackerLoss) << each.name;
    }
}

// The victim first gives itself a shield of two charges. Each of the next two hits uses one up and
// loses its knock-back along with its damage; the third takes 100 points and pushes.
TEST_F(Combat, AShieldSwallowsWholeHitsUntilItsChargesAreSpent) {
    start({casterOf({.effects = "[[1,-100]]", .knockBack = 500}), casterOf({.catalog = 2, .effects = "[[25,2]]"}, 2)});
    BattleUnitObject& attacker = place(1, 1, -3);
    BattleUnitObject& victim = place(2, 2);
    strike(victim, victim);

    strike(attacker, victim);
    strike(attacker, victim);
    EXPECT_EQ(victim.m_fixHp, 1000);
    EXPECT_FALSE(victim.m_beatBackData);

    strike(attacker, victim);
    EXPECT_EQ(victim.m_fixHp, 900);
    EXPECT_TRUE(victim.m_beatBackData);
}

TEST_F(Combat, ABuffTicksByTheTimeBeforeEachFrameAndReleasesItsStatus) {
    start({casterOf({.catalog = 2, .effects = "[[1,-10]]", .duration = 3, .interval = 1}),
           casterOf({.catalog = 2, .effects = "[[99,3]]", .overlay = 1, .duration = 3}, 2),
           {.id = kDummy, .type = 2}});
    BattleUnitObject& victim = place(2, kDummy);
    // Gets the countdown out of the way before the buffs begin, so that the frames counted below
    // are full ones.
    run(1);
    strike(place(1, 1), victim);
    strike(place(1, 2), victim);
    EXPECT_TRUE(victim.checkStatus(Status::MoveDisabled));

    std::vector<int> ticks;
    // Ends when both buffs are gone, so the loop also proves that they run out.
    for (int frame = 1; !victim.m_listBuff.empty(); ++frame) {
        const Fix64 before = victim.m_fixHp;
        run(1);
        if (victim.m_fixHp != before) {
            ticks.push_back(frame);
        }
    }
    // A second is 15 frames. Each frame looks at the time before it, so the first tick comes at
    // frame 17 rather than 15, and the others follow 15 frames apart.
    EXPECT_EQ(ticks, (std::vector{17, 32, 47}));
    EXPECT_FALSE(victim.checkStatus(Status::MoveDisabled));
}

// Each row holds the rule, the buffs left and their summed effect after two equal buffs of 10.
// Rule 1 keeps both, rule 3 merges them into one of 20, and rules 0 and 2 leave a single buff of
// 10.
TEST_F(Combat, TheOverlayRuleDecidesWhatASecondBuffDoes) {
    const std::tuple<int, std::size_t, int> cases[] = {{0, 1, 10}, {1, 2, 20}, {2, 1, 10}, {3, 1, 20}};
    for (const auto& [rule, buffs, total] : cases) {
        start({casterOf({.catalog = 2, .effects = "[[18,10]]", .overlay = rule})});
        BattleUnitObject& unit = place(1, 1);
        strike(unit, unit);
        strike(unit, unit);
        EXPECT_EQ(unit.m_listBuff.size(), buffs) << rule;
        EXPECT_EQ(unit.GetBuffEffectValue(EffectId::MoveSpeed), total) << rule;
    }
}

// Three dummies stand exactly 6 away, and the one of player 0 was placed first, yet the first of
// player 2's wins. The nearer units show what each search passes over: the one in vision skips
// both the unarmoured and the invisible unit, the general one skips just the invisible, and the
// skill's range takes even that.
TEST_F(Combat, OfEquallyNearTargetsTheEarlierTroopAndUnitWins) {
    start({casterOf({}), {.id = kDummy}, {.id = 7, .armor = 0}, {.id = 8, .attributes = "[[99,7]]"}});
    BattleUnitObject& seeker = place(1, 1);
    place(0, kDummy, 0, 6);
    BattleUnitObject& unarmoured = place(2, 7, 2);
    BattleUnitObject& invisible = place(2, 8, 1);
    BattleUnitObject& first = place(2, kDummy, 6);
    place(2, kDummy, -6);
    TroopManager& troops = GameData::g_troopManager;

    EXPECT_EQ(troops.getNearestTargetInVision(seeker, 0).m_target, &first);
    // One raw step less than 6 finds nobody, so the limit is exact.
    EXPECT_TRUE(troops.getNearestTargetInVision(seeker, 6 - Fix64::FromRaw(1)).IsNull());
    EXPECT_EQ(troops.getNearestTarget(seeker.troop(), {}, {}).m_target, &unarmoured);
    EXPECT_EQ(troops.getTargetInSkillRange(seeker, *seeker.m_normalAttack).at(0).m_target, &invisible);
}

// The quick tests by squares must agree with the true distance to the last raw step, or a unit at
// the very edge would be in or out of range depending on the path taken. Half the points lie
// within 0.05 of the origin, where the rounding of small squares weighs most, and every fifth lies
// on the x axis.
TEST_F(Combat, RejectingBySquaresNeverChangesAnAnswer) {
    start({{.id = kDummy}, {.id = 2, .type = 2}});
    const std::vector units{&place(2, kDummy), &place(2, 2, 0, 0.001)};
    for (int i = 0; i < 20000; ++i) {
        const Fix64 span = i % 2 == 0 ? Fix64(0.05) : 60;
        const Fix64 x = SRandom::Range(-span, span);
        const FixVector3 origin(x, 0, i % 5 == 0 ? Fix64::Zero : SRandom::Range(-span, span));
        const BattleUnitObject& unit = *units[i % 3 == 0 ? 1 : 0];
        const Fix64 centre = FixVector3::Distance(origin, unit.m_fixv3LogicPosition);
        const Fix64 edge = edgeDistance(origin, unit);

        ASSERT_TRUE(BoundingSquare(origin, centre).contains(unit.m_fixv3LogicPosition)) << origin;
        ASSERT_TRUE(isWithin(origin, unit.m_fixv3LogicPosition, centre)) << origin;
        ASSERT_FALSE(isCloserThan(origin, unit.m_fixv3LogicPosition, centre)) << origin;
        ASSERT_TRUE(isEdgeWithin(origin, unit, edge)) << origin;
        ASSERT_FALSE(isEdgeWithin(origin, unit, edge - Fix64::FromRaw(1))) << origin;
    }
}

// getTargets() is called without a target here, so there is no direction to lay the shape along,
// and an enemy 1 away must not be taken.
TEST_F(Combat, ALineOrAFanWithNothingToAimAtTakesNobody) {
    for (const int shape : {2, 3}) {
        start({casterOf({.shape = shape, .explode = 360}), {.id = kDummy}});
        place(2, kDummy, 1);
        EXPECT_TRUE(place(1, 1).m_normalAttack->getMainTarget().getTargets().empty()) << shape;
    }
}

TEST_F(Combat, ABlinkEndsItsOwnSkillFromInside) {
    UnitRow spell = casterOf({.delay = 0.1, .effects = "[[27,1]]"}, 2);
    spell.type = 3;
    start({casterOf({.delay = 0.1, .effects = "[[27,1]]"}, 1, 6), spell, {.id = kDummy, .type = 2}});
    const BattleUnitObject& blinker = place(1, 1);
    const BattleUnitObject& magic = place(1, 2);
    place(2, kDummy, 3);

    // The delay of 0.1 seconds is one and a half frames, so four are enough for both skills to
    // act.
    run(4);

    EXPECT_EQ(blinker.m_fixv3LogicPosition, FixVector3(3, 0, 0));
    EXPECT_EQ(blinker.m_currentSkill, nullptr);
    EXPECT_TRUE(magic.m_bKilled);
}

// Ally and enemy stand 3 away on either side, so what changes is the maker's allegiance and not
// the distance. The second unit's hit brings the maker over to player 2, after which the aura
// covers player 2's dummy. A frame is run after each change because the aura is brought up to date
// there.
TEST_F(Combat, AnAuraFollowsItsMakerToAnotherSideAndEndsWithIt) {
    start({casterOf({.catalog = 3, .side = 1, .effects = "[[99,4]]", .reach = 750}, 1, 4),
           casterOf({.effects = "[[31,1]]"}, 2),
           {.id = kDummy, .type = 2}});
    BattleUnitObject& maker = place(1, 1);
    const BattleUnitObject& ally = place(1, kDummy, 3);
    const BattleUnitObject& enemy = place(2, kDummy, -3);
    run(1);
    EXPECT_FALSE(ally.canBeAttacked());
    EXPECT_TRUE(enemy.canBeAttacked());

    strike(place(2, 2, 0, 5), maker);
    run(1);
    EXPECT_TRUE(ally.canBeAttacked());
    EXPECT_FALSE(enemy.canBeAttacked());

    maker.DoDecHp(1000, nullptr);
    run(1);
    EXPECT_TRUE(enemy.canBeAttacked());
    EXPECT_TRUE(GameData::g_troopManager.m_haloManager.m_listHalos.empty());
}

/// Player 1's hero is due back at once, as a unit that the table lacks: every frame's update fails there.
void respawnAsMissingUnit(int unitId) {
    Player& local = *GameData::g_troopManager.getTroop(1)->m_listPlayer.front();
    local.m_nUnit = unitId;
    local.m_bRespawning = true;
    // The countdown has been skipped by the time of the first update, so frame 0 is already past.
    local.m_nRespawnFrame = 0;
}

TEST_F(Combat, AFailingTroopUpdateIsLoggedAtItsFirstFrameAndThenCounted) {
    constexpr int kMissingUnit = 77;
    test::LogCapture log;
    start();
    respawnAsMissingUnit(kMissingUnit);
    run(5);

    const test::LogCapture::Lines errors = log.errors();
    // Five frames fail but three lines appear: the first failure in full, then the totals at the
    // second and the fourth. The third and fifth stay silent, which keeps a lasting fault from
    // flooding the log.
    ASSERT_EQ(errors.size(), 3U) << testing::PrintToString(errors);
    EXPECT_THAT(errors[0], testing::HasSubstr("skipped the rest of the troops' update"));
    EXPECT_THAT(errors[0], testing::HasSubstr(std::to_string(kMissingUnit)));
    EXPECT_THAT(errors[1], testing::HasSubstr("cut short 2 times"));
    EXPECT_THAT(errors[2], testing::HasSubstr("cut short 4 times"));

    // A new battle starts the count again, so its first failure is told in full. Reading the
    // errors above emptied the capture.
    start();
    respawnAsMissingUnit(kMissingUnit);
    run(1);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("skipped the rest")));
}

// Unit 1 makes another unit 1 on creation, which would go on without end. The nesting has to stop
// with an exception, and the next creation must work as usual.
TEST_F(Combat, AUnitThatSummonsItselfOnCreationIsAnErrorAndNoCrash) {
    start({casterOf({.side = 3, .makes = "[[1,1,1]]"}, 1, 4), {.id = kDummy}});
    EXPECT_THROW(place(1, 1), std::runtime_error);
    EXPECT_NO_THROW(place(1, kDummy));
}

// The box is 4 high and centred on the ground, so its top is at 2. The archer is drawn at 7, and
// the battle's outcome must not depend on where something is drawn.
TEST_F(Combat, AFanStartsAboveTheGroundNotWhereItsMakerIsDrawn) {
    start({casterOf({.bulletSpeed = 750, .bulletSkin = R"({"split": [0]})"}), {.id = kDummy}});
    engine::Object& hill = engine::Object::create();
    hill.setLayer(kGroundLayer);
    hill.addComponent<engine::BoxCollider>().size = {4, 4, 4};
    BattleUnitObject& archer = place(1, 1);
    archer.m_viewObject = engine::Object::create();
    archer.setViewObjectPosition({0, 7, 0});

    strike(archer, place(2, kDummy, 3));

    EXPECT_EQ(GameData::g_bulletFactory.g_listBullets.at(0)->m_fixv3LogicPosition.y, 2);
}

TEST_F(Combat, ANewBuildingGetsClearOfOthersAndOfWalls) {
    addGrid({"........", "........", "####....", "........", "........", "........", "......~~", "......~~"});
    start({{.id = 2, .type = 2}});
    // Given as a raw value because the positions below are compared exactly.
    const Fix64 width = Fix64::FromRaw(3604);

    // The wall's edge is at z = -1, and the building moves along z until it is one width beyond
    // it.
    EXPECT_EQ(place(1, 2, -2.5, -0.5).m_fixv3LogicPosition, FixVector3(Fix64(-2.5), 0, width - 1));
    EXPECT_EQ(place(1, 2, 1, 2.5).m_fixv3LogicPosition, FixVector3(1.0, 0.0, 2.5));
    // One width is too close and so, by a rounding, are two along an axis. The first diagonal is not buildable.
    EXPECT_EQ(place(2, 2, 1, 2.5).m_fixv3LogicPosition, FixVector3(1 + 2 * width, 0, Fix64(2.5) - 2 * width));
}

} // namespace

} // namespace kelvarra
