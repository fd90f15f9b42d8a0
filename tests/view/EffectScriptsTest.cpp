#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "view/Layers.h"
#include "view/Matchers.h"
#include "view/effects/SanTiCollision.h"

namespace kelvarra {
namespace {

using test::IsNear;

class EffectScriptsTest : public test::EngineTest {};

TEST_F(EffectScriptsTest, TheThreeBodyBallHidesOnTheGroundAndReturnsAboveHalfASecondLater) {
    engine::Object& ground = engine::Object::create("ground");
    ground.setLayer(layers::kGround);
    ground.transform().setPosition({0, -0.5F, 0});
    ground.addComponent<engine::BoxCollider>().size = {20, 1, 20};

    engine::Object& spell = engine::Object::create("ST");
    engine::Object& ball = engine::Object::create("Ball", &spell);
    ball.setLayer(layers::kUnits);
    ball.transform().setLocalPosition({0, 1, 0});
    ball.addComponent<engine::SphereCollider>().trigger = true;
    auto& body = ball.addComponent<engine::RigidBody>();
    auto& collision = ball.addComponent<SanTiCollision>();
    EXPECT_FALSE(body.gravity);

    body.velocity = {0, -10, 0};
    runFrames(10, 0.02F);
    EXPECT_EQ(ball.layer(), layers::kParked);
    EXPECT_EQ(body.velocity, glm::vec3(0));
    const glm::vec3 landed = ball.transform().localPosition();
    runFrames(10, 0.02F);
    EXPECT_EQ(ball.transform().localPosition(), landed) << "still hidden";
    runFrames(16, 0.02F);
    EXPECT_EQ(ball.layer(), layers::kUnits);
    EXPECT_THAT(ball.transform().localPosition(), IsNear(glm::vec3(0, SanTiCollision::kRestHeight, 0)));
    EXPECT_TRUE(collision.rb);
}

} // namespace
} // namespace kelvarra
