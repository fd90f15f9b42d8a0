/*
 * Checks how the camera picks its next pose from several competing wishes: a forced target, a
 * drag, a chosen point, the followed hero and the wheel. `nextPose` takes the present pose, the
 * frame's time and the wheel and returns the new pose, so most tests need no running frames. The
 * wishes lie in static fields of `GameData`, which `nextPose` both reads and clears, while the
 * offset and the follow state stay in the camera. The order of calls therefore matters within a
 * test.
 */
#include "battle/GameData.h"
#include "support/EngineTest.h"
#include "view/Matchers.h"
#include "view/Units.h"
#include "view/camera/CameraFollow.h"
#include "view/camera/CameraMove.h"

namespace kelvarra {
namespace {

using Pose = CameraFollow::Pose;

using test::IsNear;

class CameraTest : public test::EngineTest {
protected:
    CameraTest() {
        // The map is set before `Init` and the replay flag is put back each time, because these
        // statics outlive a test and one of the tests turns the flag on.
        GameData::g_v2MapCenter = {0, 0};
        GameData::g_v2MapSize = {100, 100};
        GameData::g_bRplayMode = false;
        m_camera.Init();
    }
    ~CameraTest() override {
        // A wish left standing would steer the camera of the next test.
        GameData::g_v3CameraForceMoveTo = GameData::g_v3CameraMoveDirection = GameData::g_v3CameraMoveTo = {};
    }

    /// A hero of player 1 at (x, 0, z) that has lived long enough and stands.
    UnitHero& standingHero(float x, float z) {
        UnitHero& hero = m_units.unit<UnitHero>(1, x, z);
        hero.m_fixActuallyDuration = 5;
        m_units.player(1).m_hero = &hero;
        m_camera.m_player = &m_units.player(1);
        return hero;
    }

    test::Units m_units;
    engine::Object& m_object = engine::Object::create("Main Camera");
    CameraFollow& m_camera = m_object.addComponent<CameraFollow>();
};

TEST_F(CameraTest, AForcedTargetOverridesDragsAndChosenPointsAndZoomsIn) {
    GameData::g_v3CameraForceMoveTo = {10, 0, 10};
    GameData::g_v3CameraMoveDirection = {3, 0, 0};
    GameData::g_v3CameraMoveTo = {-20, 0, 0};
    // The camera stands at its target plus (0, 15, -17), so the goal is (10, 15, -7). A factor of
    // 0.5 takes x from 0 to 5 and z from -17 to -12.
    const Pose pose = m_camera.nextPose({{0, 15, -17}, 4}, 0.05F, 0);
    // Half of the way, at 10 × 0.05.
    EXPECT_THAT(pose.position, IsNear(glm::vec3(5, 15, -12)));
    EXPECT_NEAR(pose.orthographicSize, 4 - 1.5F * 0.05F, 1e-5);
    // The drag is used up even though it was overruled, while the chosen point is kept.
    EXPECT_EQ(GameData::g_v3CameraMoveDirection, glm::vec3(0));
    EXPECT_EQ(GameData::g_v3CameraMoveTo, glm::vec3(-20, 0, 0));

    // Now 10 × 0.1 = 1, which covers the whole remaining way in one call.
    const Pose arrived = m_camera.nextPose(pose, 0.1F, 0);
    EXPECT_THAT(arrived.position, IsNear(glm::vec3(10, 15, -7)));
}

TEST_F(CameraTest, ADragMovesTheCameraAgainstTheFingerAndInAReplayDropsTheFollowedPlayer) {
    standingHero(0, 0);
    const Pose start{{0, 15, -17}, 4};
    m_camera.nextPose(start, 0.02F, 0); // the first placement on the hero
    m_camera.m_bFollow = true;

    CameraMove::CameraMoveDirection({2, 0, -1});
    // The drag is subtracted as it stands, without the frame's time: x goes from 0 to -2 and z
    // from -17 to -16.
    EXPECT_THAT(m_camera.nextPose(start, 0.02F, 0).position, IsNear(glm::vec3(-2, 15, -16)));
    EXPECT_FALSE(m_camera.m_bFollow);
    EXPECT_NE(m_camera.m_player, nullptr);
    EXPECT_EQ(GameData::g_v3CameraMoveDirection, glm::vec3(0));
    // A frame without a drag event leaves the camera where it is.
    EXPECT_THAT(m_camera.nextPose(start, 0.02F, 0).position, IsNear(start.position));

    // Outside a replay the player was kept, so that following could resume. In a replay the same
    // drag lets go of him as well.
    GameData::g_bRplayMode = true;
    CameraMove::CameraMoveDirection({2, 0, -1});
    m_camera.nextPose(start, 0.02F, 0);
    EXPECT_EQ(m_camera.m_player, nullptr);
}

TEST_F(CameraTest, TheCameraRestsOnAChosenPointUntilTheHeroMoves) {
    UnitHero& hero = standingHero(10, 10);
    Pose pose = m_camera.nextPose({{0, 15, -17}, 4}, 0.02F, 0);
    EXPECT_THAT(pose.position, IsNear(glm::vec3(10, 15, -7))) << "snapped onto the hero once";

    CameraMove::MoveCameraTo(0.25F, 0.5F);
    // The arguments are shares of the map. With 100 units around a centre of 0, 0.25 gives (0.25 -
    // 0.5) × 100 = -25 and 0.5 gives the middle, 0.
    EXPECT_EQ(GameData::g_v3CameraMoveTo, glm::vec3(-25, 0, 0));
    pose = m_camera.nextPose(pose, 0.1F, 0);
    EXPECT_THAT(pose.position, IsNear(glm::vec3(-25, 15, -17)));
    EXPECT_FALSE(m_camera.m_bFollow);

    // The hero's render speed is what ends the rest: it turns following back on and clears the
    // chosen point.
    hero.m_fixRenderMoveSpeed = 1;
    pose = m_camera.nextPose(pose, 0.05F, 0);
    EXPECT_TRUE(m_camera.m_bFollow);
    EXPECT_EQ(GameData::g_v3CameraMoveTo, glm::vec3(0));
    EXPECT_THAT(pose.position, IsNear(glm::vec3(10, 15, -7))) << "the follow factor 2 × 10 × 0.05 reaches 1";
}

TEST_F(CameraTest, AWheelStepChangesOnlyTheLengthOfTheOffsetAndNeverBeyondItsLimits) {
    UnitHero& hero = standingHero(0, 0);
    hero.m_fixRenderMoveSpeed = 1;
    const Pose pose{{0, 15, -17}, 4};
    // Uses up the first placement on the hero before the length is measured.
    m_camera.nextPose(pose, 0.02F, 0);
    const float length = glm::length(m_camera.offset);

    // A wheel step is worth 5. From 22.7, +1 gives 27.7 and -3 gives 12.7. Then -1 would give 7.7
    // and +6 would give 42.7, so both are dropped and the length stays at 12.7 until +1 makes it
    // 17.7.
    struct Step {
        float wheel;
        float length;
    };
    // About 22.7 at first; a step that would leave 10 to 40 is dropped whole.
    for (const Step step : {Step{1, length + 5}, Step{-3, length - 10}, Step{-1, length - 10}, Step{6, length - 10},
                            Step{1, length - 5}}) {
        m_camera.nextPose(pose, 0.02F, step.wheel);
        EXPECT_NEAR(glm::length(m_camera.offset), step.length, 1e-4) << step.wheel;
        EXPECT_THAT(glm::normalize(m_camera.offset), IsNear(glm::normalize(glm::vec3(0, 15, -17))));
    }
}

TEST_F(CameraTest, TheLookedAtPointKeepsItsMarginsInsideTheMap) {
    // Limits apply to the point looked at, which lies 17 in front of the camera in z. The margins
    // are 5.5 on the left, 4.5 on the right and 3 at both ends of z. On the large map x thus ends
    // at 50 - 4.5 = 45.5 and z at 50 - 3 - 17 = 30. On the map of 8 by 4 the bounds cross: x has
    // 1.5 below and -0.5 above, z has -16 below and -18 above.
    struct Case {
        glm::vec2 size;
        glm::vec3 wanted;
        glm::vec3 clamped;
    };
    const Case cases[] = {
        {{100, 100}, {60, 15, 60}, {45.5F, 15, 30}},
        {{100, 100}, {-60, 15, -80}, {-44.5F, 15, -64}},
        // Narrower than 10: the lower bound of x wins. Shallower than 6: the upper bound of z wins.
        {{8, 4}, {0, 15, 0}, {1.5F, 15, -18}},
    };
    for (const Case& each : cases) {
        GameData::g_v2MapSize = each.size;
        EXPECT_THAT(m_camera.clampToMap(each.wanted), IsNear(each.clamped));
    }
}

TEST_F(CameraTest, ADestroyedCameraForgetsTheForcedTarget) {
    GameData::g_v3CameraForceMoveTo = {1, 0, 1};
    m_object.destroyNow();
    // The target is static and outlives the camera, so without this a camera created later would
    // be pulled to it.
    EXPECT_EQ(GameData::g_v3CameraForceMoveTo, glm::vec3(0));
}

} // namespace
} // namespace kelvarra
