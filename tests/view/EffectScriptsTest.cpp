/*
 * Checks three small scripts that templates attach to effects: one replays figures and emitters,
 * one hides a falling ball when it touches the ground and brings it back later, and one slides a
 * ground picture with time. Each test builds the objects that the script expects beside it, lets
 * frames pass and reads the components the script acts on. The frame counts are chosen around the
 * scripts' own times, so changing a step length means working them out again.
 */
#include "view/effects/EffectScripts.h"

#include "app/services/SimpleLoader.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/GroundProjector.h"
#include "engine/render/Material.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "view/Layers.h"
#include "view/Matchers.h"
#include "view/ViewTest.h"
#include "view/effects/LinearDistort.h"
#include "view/effects/SanTiCollision.h"

namespace kelvarra {
namespace {

using test::IsNear;

class EffectScriptsTest : public test::ViewTest {};

TEST_F(EffectScriptsTest, ShowingAnEffectAgainRestartsItsFiguresOnceAndItsEmitters) {
    installSkeleton("Animation/Magic/ring/", "ring", "{}", R"({"spin": {"duration": 2}})");
    installManifest({{"res/prefabs/magic/ring.object",
                      {"res/animation/magic/ring/ring.skeleton", "res/animation/magic/ring/ring_atlas.asset"}}});
    installTemplate("Prefabs/Magic/ring", R"({
        "components": {"AnimationPlay": {"skeletonAnimations": ["&Figure"], "particleSystems": ["&Sparks"]}},
        "children": [
            {"name": "Figure", "components": {"SkeletonVisual": {"skeleton": "Res/Animation/Magic/ring/ring.skeleton",
                "atlas": "Res/Animation/Magic/ring/ring_Atlas.asset", "animation": "spin"}}},
            {"name": "Sparks", "components": {"ParticleEmitter": {"playOnStart": false, "burst": 4}}}]})");
    engine::Object* const effect = SimpleLoader::InstantiateObject("Prefabs/Magic/ring");
    ASSERT_NE(effect, nullptr);
    // One second into a spin of two, so the time of 0 found after `Play` can only come from a
    // restart.
    runFrames(10, 0.1F);
    auto& figure = effect->at("Figure").component<engine::SkeletonVisual>();
    auto& sparks = effect->at("Sparks").component<engine::ParticleEmitter>();
    EXPECT_FALSE(sparks.playing());

    // The sparks do not play on start and were just seen to be idle, so it is this call that sets
    // them off. The figure's animation begins again without looping.
    effect->component<AnimationPlay>().Play();
    const auto entry = figure.state().current(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation->name, "spin");
    EXPECT_FALSE(entry->loop);
    EXPECT_FLOAT_EQ(entry->time, 0);
    EXPECT_TRUE(sparks.playing());
}

TEST_F(EffectScriptsTest, TheThreeBodyBallHidesOnTheGroundAndReturnsAboveHalfASecondLater) {
    engine::Object& ground = engine::Object::create("ground");
    ground.setLayer(layers::kGround);
    // The box is 1 high and centred at -0.5, which puts its upper face at height 0.
    ground.transform().setPosition({0, -0.5F, 0});
    ground.addComponent<engine::BoxCollider>().size = {20, 1, 20};

    engine::Object& spell = engine::Object::create("ST");
    engine::Object& ball = engine::Object::create("Ball", &spell);
    ball.setLayer(layers::kUnits);
    ball.transform().setLocalPosition({0, 1, 0});
    // As a trigger the ball reports the contact without being pushed back by the ground.
    ball.addComponent<engine::SphereCollider>().trigger = true;
    auto& body = ball.addComponent<engine::RigidBody>();
    auto& collision = ball.addComponent<SanTiCollision>();
    EXPECT_FALSE(body.gravity);

    // With gravity off, this velocity alone moves the ball. It covers the one unit to the ground
    // in at most 0.1 s, well within the ten frames of 0.2 s.
    body.velocity = {0, -10, 0};
    runFrames(10, 0.02F);
    EXPECT_EQ(ball.layer(), layers::kParked);
    EXPECT_EQ(body.velocity, glm::vec3(0));
    // The place where the ball went down, kept to show that it does not move while hidden.
    const glm::vec3 landed = ball.transform().localPosition();
    // At most 0.4 s have passed since the contact at this point, less than the half second it
    // stays hidden.
    runFrames(10, 0.02F);
    EXPECT_EQ(ball.transform().localPosition(), landed) << "still hidden";
    // Another 0.32 s. The contact fell within the first ten frames, so at least 0.52 s have now
    // passed and the ball must be back.
    runFrames(16, 0.02F);
    EXPECT_EQ(ball.layer(), layers::kUnits);
    EXPECT_THAT(ball.transform().localPosition(), IsNear(glm::vec3(0, SanTiCollision::kRestHeight, 0)));
    EXPECT_TRUE(collision.rb);
}

TEST_F(EffectScriptsTest, FlowingGroundSlidesItsPictureByTheFractionOfScaledTimeTimesItsSpeed) {
    // The slide is time × speed less the next lower whole number, so it stays from 0 up to 1. 2.5
    // × 0.3 gives 0.75, 2.5 × 0.4 is a whole turn and gives 0, and 10 × -0.25 = -2.5 gives 0.5
    // because it is rounded down to -3.
    for (const auto& [seconds, speed, slid] : {std::tuple{0.0, 1.0F, 0.0F},
                                               {2.5, 0.3F, 0.75F},
                                               {2.5, 0.4F, 0.0F},
                                               {10.0, -0.25F, 0.5F},
                                               {100000.25, 1.0F, 0.25F}}) {
        EXPECT_NEAR(LinearDistort::slid(seconds, speed), slid, 1e-5) << seconds << " s at " << speed;
    }
    const auto material = std::make_shared<engine::Material>();
    engine::Object& ground = engine::Object::create("flow");
    // The projector and its material have to be there first, since the script holds that material
    // as soon as it is added.
    ground.addComponent<engine::GroundProjector>().material = material;
    auto& flow = ground.addComponent<LinearDistort>();
    flow.XSpeed = 0.3F;
    flow.YSpeed = -0.25F;
    EXPECT_EQ(flow.Material, material);
    // This one has no projector beside it, and the frames below must pass without trouble all the
    // same.
    engine::Object::create("still").addComponent<LinearDistort>().XSpeed = 1;

    runFrames(25, 0.1F);
    const auto now = static_cast<float>(engine::frameTime().now());
    EXPECT_NEAR(now, 2.5F, 1e-4);
    EXPECT_NEAR(material->pictureLayout.offset.x, 0.75F, 1e-4);
    // 2.5 × -0.25 = -0.625, which wraps to 0.375.
    EXPECT_NEAR(material->pictureLayout.offset.y, 0.375F, 1e-4);
    engine::frameTime().setScale(0.5F);
    // Eleven frames at half speed add 0.55 s and lead to 3.05. Unscaled time would be at 3.6,
    // beyond the limit checked below.
    runFrames(11, 0.1F);
    EXPECT_NEAR(material->pictureLayout.offset.x, LinearDistort::slid(engine::frameTime().now(), 0.3F), 1e-5);
    EXPECT_LT(engine::frameTime().now(), 3.2) << "scaled time";
    EXPECT_EQ(material->pictureLayout.scale, glm::vec2(1, 1));
}

} // namespace
} // namespace kelvarra
