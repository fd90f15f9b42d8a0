/*
 * Drives a laser beam and a tether by running frames and reads back the points, active state and
 * material of the line that they draw. A beam is aimed once and then acts by itself: the frames
 * that follow measure the distance, switch the object and stretch the textures. The tether is
 * given its two ends and redraws on a timer. Since the work is done in frames, nothing may be
 * expected directly after `aim` or a moved end.
 */
#include "engine/render/LineVisual.h"
#include "engine/render/Material.h"
#include "support/EngineTest.h"
#include "view/Matchers.h"
#include "view/Units.h"
#include "view/bullets/LaserBeam.h"
#include "view/bullets/LineView.h"

namespace kelvarra {
namespace {

using test::IsNear;

class BeamTest : public test::EngineTest {
protected:
    /// As a template has it: the line and the sparks are there when the beam is created.
    BeamTest() {
        m_beamObject.addComponent<engine::LineVisual>();
        engine::Object::create("Sparks", &m_beamObject).addComponent<engine::ParticleEmitter>().playOnStart = false;
        // The beam comes after the line and the sparks because it must find them itself: a test
        // expects one entry in `Effects` without having filled it. With `playOnStart` off, sparks
        // that play were started by the beam.
        m_beam = &m_beamObject.addComponent<LaserBeam>();
    }

    test::Units m_units;
    engine::Object& m_root = engine::Object::create("bantizan_attack");
    engine::Object& m_beamObject = engine::Object::create("Beam", &m_root);
    LaserBeam* m_beam = nullptr;
};

TEST_F(BeamTest, ABeamBeyondItsReachHidesUntilItIsAimedAgain) {
    // A reach of 5 lies between the two targets: 5.1 is just outside it, 3 well inside.
    BattleUnitObject& far = m_units.unit(2, 5.1F, 0, 0);
    BattleUnitObject& near = m_units.unit(2, 3, 0, 0);
    ASSERT_EQ(m_beam->Effects.size(), 1U);
    m_beam->aim(nullptr, far, 5);
    runFrames(1);
    EXPECT_FALSE(m_beamObject.active());
    runFrames(2);
    EXPECT_FALSE(m_beamObject.active());

    m_beam->aim(nullptr, near, 5);
    runFrames(1);
    EXPECT_TRUE(m_beamObject.active());
    const auto& line = m_beamObject.component<engine::LineVisual>();
    ASSERT_EQ(line.points.size(), 2U);
    EXPECT_THAT(line.points[1], IsNear(glm::vec3(3, 0, 0)));
    EXPECT_NEAR(m_beam->Length.x, 3, 1e-4);
    EXPECT_NEAR(m_beam->Length.z, 3, 1e-4);
    EXPECT_TRUE(m_beam->Effects[0]->playing());

    // No new `aim` follows and the target is still within reach, so the death alone has to hide
    // the beam.
    near.m_bKilled = true;
    runFrames(1);
    EXPECT_FALSE(m_beamObject.active());
}

TEST_F(BeamTest, ABeamRepeatsItsPictureAndNoiseAlongItsLengthInAMaterialOfItsOwn) {
    const auto shared = std::make_shared<engine::Material>();
    auto& line = m_beamObject.component<engine::LineVisual>();
    line.material = shared;
    m_beam->MainTextureLength = 2;
    m_beam->NoiseTextureLength = 0.5F;
    m_beam->aim(nullptr, m_units.unit(2, 3, 0, 0), 5);
    runFrames(1);
    EXPECT_EQ(line.material->pictureLayout.scale, glm::vec2(1, 1)) << "the length is taken a frame later";
    runFrames(1);
    ASSERT_NE(line.material, shared);
    // The scale is the texture length times the beam's length of 3: 2 × 3 = 6 for the picture and
    // 0.5 × 3 = 1.5 for the noise.
    EXPECT_THAT(line.material->pictureLayout.scale, IsNear(glm::vec2(6, 1)));
    EXPECT_THAT(line.material->noiseLayout.scale, IsNear(glm::vec2(1.5F, 1)));
    EXPECT_EQ(shared->pictureLayout.scale, glm::vec2(1, 1));
}

TEST_F(BeamTest, ATetherRedrawsItsLineBetweenItsEndsAtItsInterval) {
    engine::Object& holder = engine::Object::create("puppeteer");
    auto& tether = holder.addComponent<LineView>();
    engine::Transform& end = engine::Object::create("puppet").transform();
    end.setPosition({2, 0, 1});
    tether.setRefreshInterval(0.05F);
    tether.setStart(holder.transform(), 0.3F);
    tether.setEnd(end);
    const auto& line = holder.component<engine::LineVisual>();
    // Four frames make 0.08 s, past the first interval of 0.05 s.
    runFrames(4, 0.02F);
    ASSERT_EQ(line.points.size(), 2U);
    EXPECT_THAT(line.points[0], IsNear(glm::vec3(0, 0.3F, 0)));
    // The end lies at height 0, yet the line reaches it at 0.3: the height given with the start
    // lifts both ends.
    EXPECT_THAT(line.points[1], IsNear(glm::vec3(2, 0.3F, 1)));

    end.setPosition({4, 0, 1});
    runFrames(1, 0.02F);
    EXPECT_THAT(line.points[1], IsNear(glm::vec3(2, 0.3F, 1))) << "not yet redrawn";
    // With the frame before, 0.08 s have passed since the end moved. That is longer than an
    // interval, so a redraw falls into it wherever the timer stood.
    runFrames(3, 0.02F);
    EXPECT_THAT(line.points[1], IsNear(glm::vec3(4, 0.3F, 1)));
}

} // namespace
} // namespace kelvarra
