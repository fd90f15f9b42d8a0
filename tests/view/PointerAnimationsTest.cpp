#include "view/pointers/PointerAnimations.h"

#include "engine/world/Object.h"
#include "support/EngineTest.h"
#include "view/Matchers.h"

namespace kelvarra {
namespace {

using test::IsNear;

/// The components are given their fields as a template would, then created.
class PointerAnimationsTest : public test::EngineTest {
protected:
    engine::Object& m_root = engine::Object::create("FingerUI");
    engine::Transform& m_finger = engine::Object::create("Finger", &m_root).transform();
    engine::Transform& m_frame = engine::Object::create("Frame", &m_root).transform();
};

TEST_F(PointerAnimationsTest, TheFingerTapsAndTheFramePulsesForEver) {
    auto& animation = m_root.addComponent<FingerUIAnimation>();
    animation.Finger = m_finger;
    animation.Frame = m_frame;
    animation.OnCreate();
    runFrames(7, 0.1F);
    EXPECT_THAT(m_finger.localPosition(), IsNear(glm::vec3(0, -30, 0)));
    runFrames(1, 0.1F);
    EXPECT_THAT(m_frame.localScale(), IsNear(glm::vec3(1.3F)));
    runFrames(6, 0.1F);
    EXPECT_THAT(m_finger.localPosition(), IsNear(glm::vec3(0)));
    runFrames(10, 0.1F);
    EXPECT_THAT(m_frame.localScale(), IsNear(glm::vec3(1.3F))) << "in its second cycle";

    animation.SetFrame("Images/nav/nh_frame_2", 2.5F);
    EXPECT_THAT(m_frame.localScale(), IsNear(glm::vec3(2.5F)));
    runFrames(8, 0.1F);
    EXPECT_THAT(m_frame.localScale(), IsNear(glm::vec3(2.5F * 1.3F)));
}

TEST_F(PointerAnimationsTest, WithoutAFrameSettingOneOnlyKeepsTheScale) {
    auto& animation = m_root.addComponent<FingerUIAnimation>();
    animation.SetFrame("Images/nav/nh_frame_1", 2.5F);
    EXPECT_EQ(animation.Scale, 2.5F);
    EXPECT_EQ(m_frame.localScale(), glm::vec3(1));
}

TEST_F(PointerAnimationsTest, TheIndicatorsFingerTapsFromWhereItStood) {
    m_finger.setLocalPosition({10, 0, 0});
    auto& animation = m_root.addComponent<IndicatorAnimation>();
    animation.Finger = m_finger;
    animation.Circle = m_frame;
    animation.OnCreate();
    runFrames(7, 0.1F);
    EXPECT_THAT(m_finger.localPosition(), IsNear(glm::vec3(40, 30, 0)));
    runFrames(1, 0.1F);
    EXPECT_THAT(m_frame.localScale(), IsNear(glm::vec3(1.3F)));
}

} // namespace
} // namespace kelvarra
