/*
 * Checks how the effect modifiers turn one size into transform scales, particle start sizes, shape
 * radii and projector sizes. Each test hangs emitters or plain transforms under a single effect
 * object, hands them to a modifier through its public fields, calls SetSize and reads the results
 * from the same objects. The fields a call reads are filled before that call.
 */
#include "engine/render/GroundProjector.h"
#include "engine/world/Object.h"
#include "support/EngineTest.h"
#include "view/Matchers.h"
#include "view/effects/JSCModify.h"

namespace kelvarra {
namespace {

using engine::FloatRange;
using engine::ParticleEmitter;
using test::IsNear;

class ModifiersTest : public test::EngineTest {
protected:
    ParticleEmitter& emitter(const char* name, FloatRange startSize) {
        auto& added = engine::Object::create(name, &m_effect).addComponent<ParticleEmitter>();
        added.startSize = startSize;
        // A known start radius makes scaling measurable: with size 3 and Scale 0.5 it must become
        // 0.75.
        added.shapeRadius = 0.5F;
        return added;
    }

    engine::Object& m_effect = engine::Object::create("effect");
};

TEST_F(ModifiersTest, TheBaseScalesItsViewByTwiceTheSizeAndOneEmitterKindByTheSize) {
    engine::Transform& view = engine::Object::create("View", &m_effect).transform();
    auto& base = m_effect.addComponent<ModifyBase>();
    base.View = view;
    base.SetSize(3);
    EXPECT_EQ(view.localScale(), glm::vec3(6));

    auto& single = m_effect.addComponent<PSModify>();
    ParticleEmitter& runes = emitter("Runes", 1);
    // This kind grows through the emitter's transform and not through its start size, so the scale
    // of 3 is read from the transform.
    single.m_psForSize = runes;
    single.SetSize(3);
    EXPECT_EQ(runes.transform().localScale(), glm::vec3(3));
    EXPECT_EQ(runes.scaling, engine::ParticleScaling::Local);
}

TEST_F(ModifiersTest, SizingAnEffectAgainScalesFromTheTemplateAndDoesNotCompound) {
    ParticleEmitter& spikes = emitter("Spikes", {0.6F, 1});
    ParticleEmitter& runes = emitter("Runes", 2);
    auto& ranges = m_effect.addComponent<DDLHModify>();
    ranges.listPS = {spikes};
    auto& constant = m_effect.addComponent<FSSYModify>();
    constant.listPS = {runes};
    // The second round must change nothing. If sizes were taken from the current values, spikes
    // would reach 2.4 to 4 and runes 8.
    for (int use = 0; use < 2; ++use) {
        ranges.SetSize(2);
        constant.SetSize(2);
    }
    EXPECT_EQ(spikes.startSize, FloatRange(1.2F, 2));
    EXPECT_EQ(runes.startSize, FloatRange(4));
}

TEST_F(ModifiersTest, AManyPartedEffectEndsAtItsTemplateTimesTheLastSize) {
    ParticleEmitter& curve = emitter("Curve", {1, 2});
    ParticleEmitter& constant = emitter("Constant", 1);
    engine::Transform& part = engine::Object::create("Part", &m_effect).transform();
    part.setLocalScale({1, 2, 1});
    auto& modify = m_effect.addComponent<JSCModify>();
    modify.Scale = 0.5F;
    modify.listPSCurve = {curve};
    modify.listPSConstant = {constant};
    // The same emitter stands in two lists, so its start size and its radius must each be scaled
    // once and apart from each other.
    modify.listPSShape = {constant};
    modify.listTransform = {part};
    auto& projector = engine::Object::create("Glow", &m_effect).addComponent<engine::GroundProjector>();
    projector.orthographicSize = 2;
    modify.listProjector = {projector};
    modify.SetSize(2);
    // Only this last size may show. The curve gives {1, 2} × 3 = {3, 6}, while the constant one
    // also takes Scale: 1 × 3 × 0.5 = 1.5.
    modify.SetSize(3);
    EXPECT_EQ(curve.startSize, FloatRange(3, 6)) << "without Scale";
    EXPECT_EQ(constant.startSize, FloatRange(1.5F));
    EXPECT_FLOAT_EQ(constant.shapeRadius, 0.75F);
    EXPECT_THAT(part.localScale(), IsNear(glm::vec3(1.5F, 3, 1.5F)));
    EXPECT_FLOAT_EQ(projector.orthographicSize, 3);

    modify.listPlaybackSpeed = {curve};
    modify.playbackSpeed = 2;
    // The speed list was filled after the last SetSize, so the new simulation speed can come only
    // from Play.
    modify.Play();
    EXPECT_EQ(curve.simulationSpeed, 2);
}

TEST_F(ModifiersTest, IceIsThrownFartherAndConesWiden) {
    ParticleEmitter& sparks = emitter("Sparks", 1);
    auto& ice = m_effect.addComponent<IceModify>();
    ice.m_psForSize = sparks;
    ice.SetSize(2);
    EXPECT_EQ(sparks.startSpeed, FloatRange(10));

    auto& cone = m_effect.addComponent<ConeModify>();
    cone.m_psForSize = {sparks};
    cone.SetSize(2.5F);
    // The radius becomes the size itself; multiplying the template's 0.5 would have given 1.25.
    EXPECT_EQ(sparks.shapeRadius, 2.5F);
}

} // namespace
} // namespace kelvarra
