/*
 * Checks the animations of the pointing finger, its frame and the battle range box by running
 * frames of fixed length and reading transforms at known moments. The finger and frame animations
 * get their fields first and start with OnCreate, while the range box and the image component do
 * their work as frames run. Positions are compared with a small tolerance, since they are the sum
 * of many steps.
 */
#include "view/pointers/PointerAnimations.h"

#include "engine/render/GroundProjector.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "support/EngineTest.h"
#include "view/Matchers.h"
#include "view/pointers/AnimatorToImage.h"
#include "view/pointers/BattleRangeBox.h"

namespace kelvarra {
namespace {

using test::IsNear;

/// The components are given their fields as a template would, then created.
class PointerAnimationsTest : public test::EngineTest {
protected:
    // The root is declared first because the other two are created as its children, and members
    // are initialised in the order of their declaration.
    engine::Object& m_root = engine::Object::create("FingerUI");
    engine::Transform& m_finger = engine::Object::create("Finger", &m_root).transform();
    engine::Transform& m_frame = engine::Object::create("Frame", &m_root).transform();
};

TEST_F(PointerAnimationsTest, TheFingerTapsAndTheFramePulsesForEver) {
    auto& animation = m_root.addComponent<FingerUIAnimation>();
    animation.Finger = m_finger;
    animation.Frame = m_frame;
    animation.OnCreate();
    // After 0.7 s the finger is at the far point of its tap, and at 1.4 s it is back at its start.
    runFrames(7, 0.1F);
    EXPECT_THAT(m_finger.localPosition(), IsNear(glm::vec3(0, -30, 0)));
    runFrames(1, 0.1F);
    EXPECT_THAT(m_frame.localScale(), IsNear(glm::vec3(1.3F)));
    runFrames(6, 0.1F);
    EXPECT_THAT(m_finger.localPosition(), IsNear(glm::vec3(0)));
    // This makes 24 frames, or 2.4 s. The frame was at its largest at 0.8 s, so one pulse lasts
    // 1.6 s and this is the next peak.
    runFrames(10, 0.1F);
    EXPECT_THAT(m_frame.localScale(), IsNear(glm::vec3(1.3F))) << "in its second cycle";

    // A new frame starts its pulse afresh from the given scale, so 0.8 s later it peaks at 2.5 ×
    // 1.3 = 3.25.
    animation.SetFrame("Images/nav/nh_frame_2", 2.5F);
    EXPECT_THAT(m_frame.localScale(), IsNear(glm::vec3(2.5F)));
    runFrames(8, 0.1F);
    EXPECT_THAT(m_frame.localScale(), IsNear(glm::vec3(2.5F * 1.3F)));
}

TEST_F(PointerAnimationsTest, AnInterfaceFingerTapsByItsRectangle) {
    // With a rectangle on the finger, the start is read from the rectangle and the tap moves the
    // rectangle: 5 + 30 = 35 on both axes.
    auto& rect = m_finger.object().addComponent<engine::UiRect>();
    rect.position = {5, 5};
    auto& animation = m_root.addComponent<IndicatorAnimation>();
    animation.Finger = m_finger;
    animation.OnCreate();
    EXPECT_EQ(animation.m_fingerStart, glm::vec3(5, 5, 0));
    runFrames(7, 0.1F);
    EXPECT_NEAR(rect.position.x, 35, 1e-3);
    EXPECT_NEAR(rect.position.y, 35, 1e-3);
    EXPECT_THAT(m_finger.localPosition(), IsNear(glm::vec3(35, 35, 0))) << "the transform shows the rectangle's place";
}

TEST_F(PointerAnimationsTest, WithoutAFrameSettingOneOnlyKeepsTheScale) {
    auto& animation = m_root.addComponent<FingerUIAnimation>();
    // Neither Frame nor Finger is assigned and OnCreate has not run, so the call has to cope with
    // an empty frame and still store the scale.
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
    // The tap is an offset of (30, 30) from the start, so (10, 0) becomes (40, 30).
    EXPECT_THAT(m_finger.localPosition(), IsNear(glm::vec3(40, 30, 0)));
    runFrames(1, 0.1F);
    EXPECT_THAT(m_frame.localScale(), IsNear(glm::vec3(1.3F)));
}

TEST_F(PointerAnimationsTest, TheRangeBoxMovesItselfAndItsLinesOnlyWhenItHasASize) {
    engine::Object& box = engine::Object::create("RangeBox");
    for (const char* name : {"Line_Left", "Line_Right", "Line_Top", "Line_Down"}) {
        // The ratio 7 is a marker: a line that still has it has not been resized.
        engine::Object::create(name, &box).addComponent<engine::GroundProjector>().aspectRatio = 7;
    }
    auto& range = box.addComponent<BattleRangeBox>();
    // The first two numbers are the centre on x and z, the last two the width and height. A width
    // of 0 still moves the box but leaves the lines as they are.
    range.rect = {3, 4, 0, 2};
    runFrames(1);
    EXPECT_EQ(box.transform().position(), glm::vec3(3, 0, 4));
    EXPECT_EQ(box.find("Line_Top")->component<engine::GroundProjector>().aspectRatio, 7) << "no width, no change";

    range.rect = {3, 4, 6, 2};
    runFrames(1);
    // Half the width of 6 puts the left line at x = -3 and half the height of 2 puts the lower one
    // at z = -1, both at a height of 5 in world space.
    EXPECT_THAT(box.find("Line_Left")->transform().position(), IsNear(glm::vec3(-3, 5, 0)));
    EXPECT_THAT(box.find("Line_Down")->transform().position(), IsNear(glm::vec3(0, 5, -1)));
    EXPECT_FLOAT_EQ(box.find("Line_Top")->component<engine::GroundProjector>().aspectRatio, 0.3F);
    EXPECT_EQ(box.find("Line_Right")->component<engine::GroundProjector>().aspectRatio, 7);
}

TEST_F(PointerAnimationsTest, AnImageWithoutASpriteBesideItIsLeftAlone) {
    auto& image = m_root.addComponent<engine::UiImage>();
    image.picture = "Res/Images/nav/finger.png";
    m_root.addComponent<AnimatorToImage>();
    runFrames(1);
    EXPECT_EQ(image.picture, "Res/Images/nav/finger.png");
}

} // namespace
} // namespace kelvarra
