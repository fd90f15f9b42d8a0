/*
 * Checks raycasts, pushes, collisions, triggers and fast bodies in a small world of one ground box
 * and one ball. Rays are cast without running a frame, while the falling tests run frames and then
 * read the ball's height and its ContactCounter.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/world/Object.h"
#include "support/EngineTest.h"

namespace kelvarra::engine {
namespace {

struct ContactCounter final : Component {
    int collisions = 0;
    int triggers = 0;

    void OnCollision(Collider& /*other*/) override { ++collisions; }
    void OnTrigger(Collider& /*other*/) override { ++triggers; }
};

class PhysicsTest : public test::EngineTest {
protected:
    /// The ground's top is at y = 0, and the ball hangs 2 above it.
    PhysicsTest() {
        m_ground.size = {20, 0.1F, 20};
        m_ground.center = {0, -0.05F, 0};
        m_ground.object().setLayer(9);
        m_ball.transform().setPosition({0, 2, 0});
    }

    // Members are made in this order, so the ball exists before its body and counter are added to
    // its object.
    BoxCollider& m_ground = Object::create().addComponent<BoxCollider>();
    SphereCollider& m_ball = Object::create().addComponent<SphereCollider>();
    RigidBody& m_body = m_ball.object().addComponent<RigidBody>();
    ContactCounter& m_contacts = m_ball.object().addComponent<ContactCounter>();
};

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOfItsLayersWithinItsLength) {
    // The direction has length 5, yet distances come out in world units: from y = 10 to the ball's
    // top at 2.5 is 7.5.
    const Ray down{{0, 10, 0}, {0, -5, 0}};
    EXPECT_FLOAT_EQ(physics().raycast(down)->distance, 7.5F);
    // The mask holds only the ground's layer 9, so the ray passes the ball and travels the full
    // 10.
    EXPECT_FLOAT_EQ(physics().raycast(down, 20, 1U << 9U)->distance, 10);
    EXPECT_FALSE(physics().raycast(down, 7));
    // The ground reaches from -10 to 10, so x = 11 misses it.
    EXPECT_FALSE(physics().raycast({{11, 10, 0}, -kUp}));
    EXPECT_FALSE(physics().raycast({{0, 2, 0}, kUp})) << "from inside";

    // With the ball out of the way the ray meets the ground, whose normal tilted by 60 degrees has
    // y = cos 60 = 0.5.
    m_ball.object().setActive(false);
    m_ground.transform().setEulerAngles({60, 0, 0});
    EXPECT_NEAR(physics().raycast(down)->normal.y, 0.5F, 1e-5F);
}

TEST_F(PhysicsTest, APushChangesTheVelocityByForceTimesStepOverMass) {
    m_body.mass = 2;
    m_body.push({200, 0, 0});
    // 200 * 0.02 / 2 = 2, with a physics step of 0.02 s.
    EXPECT_FLOAT_EQ(m_body.velocity.x, 2);
}

TEST_F(PhysicsTest, AFallingBodyCollidesOnceAndComesToRest) {
    runFrames(200);
    // At rest the centre lies one radius, 0.5, above the ground.
    EXPECT_NEAR(m_ball.transform().position().y, 0.5F, 0.01F);
    EXPECT_EQ(m_contacts.collisions, 1);
}

TEST_F(PhysicsTest, ATriggerReportsOnceAndFallsThrough) {
    m_ball.trigger = true;
    runFrames(200);
    EXPECT_LT(m_ball.transform().position().y, -10);
    EXPECT_EQ(m_contacts.triggers, 1);
    EXPECT_EQ(m_contacts.collisions, 0);
}

TEST_F(PhysicsTest, ASpeculativeBodyDoesNotTunnel) {
    m_body.speculative = true;
    // At this speed one step of 0.02 s covers 10, from y = 2 to -8, which would skip the ground of
    // 0.1 entirely.
    m_body.velocity = {0, -500, 0};
    runFrames(10);
    EXPECT_EQ(m_contacts.collisions, 1);
    EXPECT_GT(m_ball.transform().position().y, 0);
}

} // namespace
} // namespace kelvarra::engine
