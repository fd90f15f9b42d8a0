/*
 * Runs particle emitters as components in a world with a camera and judges them by their particle
 * counts and by the drawn frame. One test sets an emitter up in code, one plays a parent and a
 * child emitter together, and one reads the settings from a JSON template. The counts rest on
 * frames of 1/64 s, and the fixture's fixed seed makes the random spread repeatable.
 */
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/reflect/Json.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "support/ScreenTest.h"

namespace kelvarra::test {
namespace {

class ParticlePictureTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::declareParticleTypes();
        engine::random::seed(3);
        engine::Object& eye = engine::Object::create("camera");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<engine::Camera>().background = {0.1F, 0.1F, 0.15F, 1};
    }
};

TEST_F(ParticlePictureTest, ABurstSpreadsFadesAndFalls) {
    engine::Object& spark = engine::Object::create("spark");
    auto& emitter = spark.addComponent<engine::ParticleEmitter>();
    emitter.burst = 150;
    emitter.shape = engine::EmitterShape::Sphere;
    emitter.shapeRadius = 0.3F;
    emitter.startSpeed = engine::FloatRange(1, 3);
    emitter.startSize = engine::FloatRange(0.2F, 0.4F);
    emitter.lifetime = engine::FloatRange(1, 1.5F);
    emitter.gravity = 2;
    emitter.shader = engine::Shader::Additive;
    emitter.colorOverLife = engine::readKeys<engine::Color>(
        engine::parseJson(R"([[0, "#ffe066"], [0.6, "#ff6a00"], [1, "#ff000000"]])"), 1, engine::colorOf);
    // Two plain numbers stand for the start and the end of life, so a particle shrinks from its
    // full size to 0.3 of it.
    emitter.sizeOverLife = engine::readKeys<float>(engine::parseJson("[1, 0.3]"), 1, engine::numberOf);
    runFrames(1);
    EXPECT_EQ(emitter.particleCount(), 150U);
    runFrames(24); // 0.375 s
    savePicture("particles-burst");
    const engine::Image image = frame();
    // Bright sparks around the middle, within the distance that the fastest could fly, and none beyond it.
    int near = 0;
    int far = 0;
    for (int y = 0; y < image.height; y += 2) {
        for (int x = 0; x < image.width; x += 2) {
            // Looks at one pixel in four. The background's red is about 26, so a threshold of 150
            // leaves it out.
            if (pixelIn(image, {x, y}).r > 150) {
                // The fastest spark flies 3 × 0.375 ≈ 1.1 units, from a start at most 0.3 off the
                // centre. The distance is taken from the middle of a 1280 by 720 frame.
                const float distance = glm::length(glm::vec2(x - 640, y - 360));
                (distance < 150 ? near : far) += 1;
            }
        }
    }
    EXPECT_GT(near, 300);
    EXPECT_EQ(far, 0);
    EXPECT_EQ(m_log.errors(), std::vector<std::string>{});

    runFrames(100); // past every lifetime: none left, and a burst is once a cycle
    // 125 frames are about 1.95 s, against a longest lifetime of 1.5 s.
    EXPECT_EQ(emitter.particleCount(), 0U);
    EXPECT_FALSE(emitter.playing());
}

TEST_F(ParticlePictureTest, PlayAndStopReachTheEmittersBelowAndDoneDestroys) {
    engine::Object& effect = engine::Object::create("effect");
    auto& top = effect.addComponent<engine::ParticleEmitter>();
    top.playOnStart = false;
    top.rate = 64;
    top.loop = true;
    auto& below = engine::Object::create("trail", &effect).addComponent<engine::ParticleEmitter>();
    below.playOnStart = false;
    below.burst = 5;
    below.destroyWhenDone = true;
    below.lifetime = 0.25F;
    // The trail has no particles and is set to destroy itself when done, yet it must outlast these
    // frames: an emitter that has not played yet does not count as done.
    runFrames(4);
    EXPECT_EQ(top.particleCount() + below.particleCount(), 0U);
    top.play();
    runFrames(2);
    EXPECT_TRUE(below.playing());
    EXPECT_EQ(below.particleCount(), 5U);
    // A rate of 64 a second gives one particle a frame.
    EXPECT_EQ(top.particleCount(), 2U);
    top.stop();
    EXPECT_FALSE(below.playing());
    // Taken while the trail still lives, because the reference `below` must not be used once the
    // trail is destroyed.
    const engine::Handle<engine::Object> trail(below.object());
    runFrames(32);
    EXPECT_FALSE(trail);                // done, and so destroyed
    EXPECT_GT(top.particleCount(), 0U); // what was emitted lives out
    runFrames(40);
    EXPECT_EQ(top.particleCount(), 0U);
}

TEST_F(ParticlePictureTest, ATemplateSetsEveryKindOfField) {
    // Both assets have to be in place before instantiate(), since the template names the picture
    // by its path. The picture is SVG text although its name ends in .png.
    addAsset("Res/Test/twinkle.png", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
      <circle cx="50" cy="50" r="40" fill="#fff"/></svg>)");
    addAsset("Res/Test/sparks.object", R"({"components": {"ParticleEmitter": {
      "picture": "Res/Test/twinkle.png", "color": "#ffe66b", "burst": 12, "shape": "Dome", "shapeRadius": 0.1,
      "lifetime": [0.3, 0.55], "startSpeed": [2, 4], "drag": 3, "startSize": [0.25, 0.5], "sizeOverLife": [1, 0.3],
      "colorOverLife": [[0, "#fff"], [0.55, "#fff"], [1, "#ffffff00", "Linear"]], "facing": "Velocity",
      "velocity": [0, 0.8, 0], "scaling": "Local", "startSize3D": [1, 2, 1], "sortingOrder": 600}}})");
    engine::Object* const sparks =
        m_engine.assets().find<engine::ObjectTemplate>("Res/Test/sparks.object")->instantiate();
    ASSERT_NE(sparks, nullptr);
    const auto& emitter = sparks->component<engine::ParticleEmitter>();
    EXPECT_EQ(emitter.shape, engine::EmitterShape::Dome);
    EXPECT_EQ(emitter.facing, engine::ParticleFacing::Velocity);
    EXPECT_EQ(emitter.scaling, engine::ParticleScaling::Local);
    EXPECT_EQ(emitter.lifetime, engine::FloatRange(0.3F, 0.55F));
    EXPECT_EQ(emitter.drag, 3);
    ASSERT_EQ(emitter.colorOverLife.keys.size(), 3U);
    EXPECT_EQ(emitter.colorOverLife.keys[2].ease, engine::Ease::Linear);
    // Halfway from 1 to 0.3.
    EXPECT_FLOAT_EQ(emitter.sizeOverLife.at(0.5F), 0.65F);
    ASSERT_TRUE(emitter.picture);
    runFrames(3);
    // Three frames are about 0.05 s, far less than the shortest lifetime of 0.3 s, so the whole
    // burst is still alive.
    EXPECT_EQ(emitter.particleCount(), 12U);
    savePicture("particles-template");
    EXPECT_THAT(m_log.errors(), testing::IsEmpty());
}

} // namespace
} // namespace kelvarra::test
