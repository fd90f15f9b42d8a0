/*
 * Checks the easing curves on their own and then tweens and sequences as the engine's frames drive
 * them. The fixture steps time in tenths of a second, so expected values follow from counting
 * steps. Most tests use a linear ease, where half the time means half the way. Callbacks, handles
 * and the service's count of live tweens show when a tween ends, is killed, or loses its target.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Object.h"
#include "support/EngineTest.h"

#include <glm/gtc/constants.hpp>

namespace kelvarra::engine {
namespace {

using testing::FloatNear;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop relies on InOutBounce being the last enumerator: an ease added after it would go
    // untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(easeNamed(nameOf(ease)), ease);
        EXPECT_FLOAT_EQ(applyEase(ease, 0), 0) << nameOf(ease);
        EXPECT_FLOAT_EQ(applyEase(ease, 1), 1) << nameOf(ease);
        // Just before the end an ease must already be near 1, within 0.05, so that it does not
        // jump at the finish. Step is the exception: it holds exactly 0 until the end.
        EXPECT_NEAR(applyEase(ease, 0.999F), ease == Ease::Step ? 0 : 1, ease == Ease::Step ? 0 : 0.05F)
            << nameOf(ease);
    }
    EXPECT_FALSE(easeNamed("Wobbly"));
    EXPECT_FLOAT_EQ(applyEase(Ease::Linear, 0.25F), 0.25F);
    // InQuad squares the time, 0.5 * 0.5 = 0.25, and OutQuad mirrors it, 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(applyEase(Ease::InQuad, 0.5F), 0.25F);
    EXPECT_FLOAT_EQ(applyEase(Ease::OutQuad, 0.5F), 0.75F);
    EXPECT_NEAR(applyEase(Ease::InOutSine, 0.25F), (1 - std::cos(glm::pi<float>() / 4)) / 2, 1e-6);
    EXPECT_LT(applyEase(Ease::InBack, 0.2F), 0); // it draws back first
}

class TweenTest : public test::EngineTest {
protected:
    Tweens& tweens() { return m_engine.service<Tweens>(); }
    /// A frame of a tenth of a second.
    void step(int frames = 1) { runFrames(frames, 0.1F); }
};

TEST_F(TweenTest, MovesFromWhereTheTargetIsWhenItBegins) {
    Object& box = Object::create("box");
    box.transform().setPosition({1, 0, 0});
    // The start is read when the delay runs out and not at this call. After 1 s in all, the move
    // has run 0.5 s from 2 towards 3 and stands at 2.5; a start taken here would have given 2.
    tweens().move(box.transform(), {3, 0, 0}, 1)->setEase(Ease::Linear).setDelay(0.5F);
    step(3);
    EXPECT_FLOAT_EQ(box.transform().position().x, 1);
    box.transform().setPosition({2, 0, 0}); // moved before the delay ends
    step(7);                                // 0.5 s of the move: begun at 2
    EXPECT_THAT(box.transform().position().x, FloatNear(2.5F, 1e-4));
    step(10);
    EXPECT_FLOAT_EQ(box.transform().position().x, 3);
    // A finished tween leaves the service, so the count falls to zero.
    EXPECT_EQ(tweens().count(), 0U);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCompleteOnce) {
    Object& box = Object::create("box");
    int completions = 0;
    tweens().scale(box.transform(), {3, 3, 3}, 1)->setEase(Ease::Linear).setLoops(3, LoopKind::Yoyo).setOnComplete([&] {
        ++completions;
    });
    float values[4];
    // Each round reads the scale halfway through its second and then finishes that second, so the
    // readings fall at 0.5, 1.5, 2.5 and 3.5 s.
    for (float& value : values) {
        step(5);
        value = box.transform().localScale().x;
        step(5);
    }
    // Out at 0.5 s, back at 1.5 s, out again at 2.5 s, and then it rests at the end of its third cycle.
    EXPECT_THAT(values,
                testing::ElementsAre(FloatNear(2, 1e-4), FloatNear(2, 1e-4), FloatNear(2, 1e-4), FloatNear(3, 1e-4)));
    // The callback belongs to the whole run of three cycles, not to each cycle.
    EXPECT_EQ(completions, 1);

    Object& other = Object::create("other");
    tweens().localMove(other.transform(), {10, 0, 0}, 1)->setEase(Ease::Linear).setLoops(Tween::kForever);
    step(13); // 1.3 s: restarted at 1 s from the start
    EXPECT_THAT(other.transform().localPosition().x, FloatNear(3, 1e-3));
    // The endless tween remains; the yoyo one ended after its 3 s.
    EXPECT_EQ(tweens().count(), 1U);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    Object& box = Object::create("box");
    int completions = 0;
    const TweenHandle moving = tweens().localMove(box.transform(), {4, 0, 0}, 1);
    moving->setEase(Ease::Linear).setOnComplete([&] { ++completions; });
    step(5);
    // Killed at 0.5 s, the move stays at 2 of 4 and does not report completion. The counter is
    // therefore still zero when the second tween shares it.
    moving->kill();
    step(5);
    EXPECT_THAT(box.transform().localPosition().x, FloatNear(2, 1e-4));
    EXPECT_EQ(completions, 0);

    const TweenHandle again = tweens().localMove(box.transform(), {0, 0, 0}, 1);
    again->setOnComplete([&] { ++completions; });
    step(1);
    again->complete();
    // Completing a second time must do nothing, or the callback would count twice.
    again->complete();
    EXPECT_FLOAT_EQ(box.transform().localPosition().x, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(again->active());
}

TEST_F(TweenTest, ATweenWhoseTargetDiesStopsQuietly) {
    Object& box = Object::create("box");
    int completions = 0;
    const TweenHandle scaling = tweens().scale(box.transform(), {2, 2, 2}, 1);
    scaling->setOnComplete([&] { ++completions; });
    const auto sequence = tweens().sequence(&box.transform());
    sequence->append(tweens().localMove(box.transform(), {1, 1, 1}, 1)).appendCallback([&] { ++completions; });
    float value = 0;
    // This tween has no transform to follow, so the box is passed as the object it depends on.
    tweens().value(
        0, 1, 5, [&value](float v) { value = v; }, &box);
    // 0.2 s lets the tweens begin, which the check for a value above zero confirms at the end.
    step(2);
    box.destroyNow();
    // The steps come to 2.2 s, less than the 5 s of the value tween. That the count is zero
    // afterwards shows it ended with the box and did not simply run out.
    step(20); // the address sanitizer catches any use of the dead transform
    // The handle outlives its target, and completing it now must neither touch the transform nor
    // call back.
    scaling->complete();
    EXPECT_FALSE(scaling->active());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens().count(), 0U);
    EXPECT_GT(value, 0);
}

TEST_F(TweenTest, SequencesRunStepsInTurnAndSideBySide) {
    Object& box = Object::create("box");
    std::vector<std::string> calls;
    const auto sequence = tweens().sequence(&box);
    // The setters return the tween by reference, while a sequence takes a shared handle, hence
    // shared_from_this. One cycle runs like this: first move 0 to 1 s, with the scale beside it
    // for 0.5 s, the callback at 1 s, second move 1 to 2 s, then a pause to 2.5 s.
    sequence->append(tweens().localMove(box.transform(), {1, 0, 0}, 1)->setEase(Ease::Linear).shared_from_this())
        .join(tweens().scale(box.transform(), {2, 2, 2}, 0.5F))
        .appendCallback([&] { calls.push_back("moved"); })
        .append(tweens().localMove(box.transform(), {1, 1, 0}, 1)->setEase(Ease::Linear).shared_from_this())
        .appendInterval(0.5F);
    sequence->setLoops(2, LoopKind::Restart).setOnComplete([&] { calls.push_back("done"); });
    EXPECT_THAT(sequence->cycleLength(), FloatNear(2.5F, 1e-6));
    step(5);
    EXPECT_THAT(box.transform().localPosition().x, FloatNear(0.5F, 1e-4));
    EXPECT_THAT(box.transform().localScale().x, FloatNear(2, 1e-4));
    step(10); // 1.5 s: the second move is halfway
    EXPECT_THAT(box.transform().localPosition().y, FloatNear(0.5F, 1e-4));
    EXPECT_THAT(calls, testing::ElementsAre("moved"));
    // 3 s is 0.5 s into the second cycle. A restart has to put y back to 0 as well, though the
    // step that moves y has not come round again.
    step(15); // 3 s: into the second cycle, from the start again
    EXPECT_THAT(box.transform().localPosition().x, FloatNear(0.5F, 1e-4));
    EXPECT_THAT(box.transform().localPosition().y, FloatNear(0, 1e-4));
    // 6 s is past both cycles (5 s): the inner callback ran once a cycle, the sequence's own once.
    step(30);
    EXPECT_THAT(calls, testing::ElementsAre("moved", "moved", "done"));
    EXPECT_THAT(box.transform().localPosition().y, FloatNear(1, 1e-4));
}

TEST_F(TweenTest, FadesTakeTheAlphaOfAGraphicOrAnyColour) {
    Object& label = Object::create("label");
    UiImage& image = label.addComponent<UiImage>();
    image.color = {1, 0, 0, 1};
    tweens().fade(image, 0, 1)->setEase(Ease::Linear);
    Color glow{0, 0, 1, 0};
    // The tween writes into the variable itself, so it must live as long as the tween runs. The
    // label's transform is the target it is tied to.
    tweens().colour(label.transform(), glow, {1, 1, 1, 1}, 1)->setEase(Ease::Linear);
    step(5);
    EXPECT_THAT(image.color.a, FloatNear(0.5F, 1e-4));
    // A fade touches alpha alone; the red stays as it was.
    EXPECT_EQ(image.color.r, 1);
    EXPECT_THAT(glow.r, FloatNear(0.5F, 1e-4));
    EXPECT_EQ(glow.b, 1);
    step(5);
    EXPECT_EQ(image.color.a, 0);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0;
    float real = 0;
    tweens().value(0, 1, 1, [&](float v) { scaled = v; })->setEase(Ease::Linear);
    tweens().value(0, 1, 1, [&](float v) { real = v; })->setEase(Ease::Linear).setUnscaled(true);
    // Set after both tweens are made, the scale still applies to them: 0.5 s of frames is 0.25 s
    // of scaled time.
    m_engine.time().setScale(0.5F);
    step(5);
    EXPECT_THAT(scaled, FloatNear(0.25F, 1e-4));
    EXPECT_THAT(real, FloatNear(0.5F, 1e-4));
}

} // namespace
} // namespace kelvarra::engine
