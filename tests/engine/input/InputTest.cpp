/*
 * Feeds made-up device events through the engine's Input service and checks what a frame makes of
 * them. A test queues events on the scripted device, and the next runFrames() takes them in
 * together. Presses, releases, wheel and text last for that one frame, while held keys, pointers
 * that are down and the screen size stay until another event changes them.
 */
#include "engine/input/Input.h"

#include "engine/input/ScriptedInputDevice.h"
#include "support/EngineTest.h"

namespace kelvarra::engine {
namespace {

class InputTest : public test::EngineTest {
protected:
    // The order of these three members matters: the device is handed to the engine before Input is
    // asked for. The cast relies on provide() returning the device it was given.
    std::shared_ptr<ScriptedInputDevice> m_scripted = std::make_shared<ScriptedInputDevice>();
    ScriptedInputDevice& m_device = static_cast<ScriptedInputDevice&>(m_engine.provide<InputDevice>(m_scripted));
    Input& m_input = m_engine.service<Input>();
};

TEST_F(InputTest, KeysArePressedForOneFrameAndHeldUntilReleased) {
    m_device.key(Key::Left, true);
    m_device.key(Input::letter('w'), true);
    runFrames();
    EXPECT_TRUE(m_input.pressed(Key::Left));
    EXPECT_TRUE(m_input.held(Input::letter('w')));
    m_device.key(Key::Left, true); // a repeat of a held key is no new press
    runFrames();
    EXPECT_FALSE(m_input.pressed(Key::Left));
    // downCount() includes the repeat that pressed() leaves out, and is back at 0 one frame later.
    EXPECT_EQ(m_input.downCount(Key::Left), 1);
    EXPECT_TRUE(m_input.held(Key::Left));
    runFrames();
    EXPECT_EQ(m_input.downCount(Key::Left), 0);
    m_device.key(Key::Left, false);
    runFrames();
    EXPECT_TRUE(m_input.released(Key::Left));
    EXPECT_FALSE(m_input.held(Key::Left));
    EXPECT_TRUE(m_input.held(Input::letter('w')));
    runFrames();
    EXPECT_FALSE(m_input.released(Key::Left));
}

TEST_F(InputTest, SeveralTouchesAreFollowedApart) {
    m_device.down(1, {100, 100});
    m_device.down(2, {500, 300});
    runFrames();
    ASSERT_EQ(m_input.pointers().size(), 2U);
    EXPECT_TRUE(m_input.pointer(1)->pressedThisFrame);
    m_device.move(2, {520, 310});
    m_device.move(2, {540, 320});
    m_device.up(1, {110, 100});
    runFrames();
    const PointerState* const first = m_input.pointer(1);
    const PointerState* const second = m_input.pointer(2);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->releasedThisFrame);
    EXPECT_FALSE(first->down);
    EXPECT_EQ(second->position, glm::vec2(540, 320));
    // The two moves of (20, 10) add up, while the position is that of the last one.
    EXPECT_EQ(second->delta, glm::vec2(40, 20));
    EXPECT_EQ(second->pressPosition, glm::vec2(500, 300));
    EXPECT_FALSE(second->pressedThisFrame);
    runFrames();
    // A released pointer is kept for the one frame that reports its release.
    EXPECT_EQ(m_input.pointer(1), nullptr);
    ASSERT_EQ(m_input.pointers().size(), 1U);
    EXPECT_EQ(m_input.pointer(2)->delta, glm::vec2(0, 0));
}

TEST_F(InputTest, ATapWithinOneFrameIsBothPressedAndReleased) {
    m_device.down(0, {10, 20});
    // Both ends of the tap fall into one frame. The pointer has to turn up all the same, or a
    // quick tap would be lost.
    m_device.up(0, {10, 20});
    runFrames();
    const PointerState* const tap = m_input.pointer(0);
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->pressedThisFrame);
    EXPECT_TRUE(tap->releasedThisFrame);
    EXPECT_EQ(m_input.hover(), glm::vec2(10, 20));
}

TEST_F(InputTest, WheelTextAndSizeLastOneFrameOrUntilChanged) {
    m_device.push(WheelEvent{1});
    m_device.push(WheelEvent{0.5F});
    m_device.type("a");
    m_device.type("\xe4\xbd\xa0"); // a Chinese character
    m_device.resize({1280, 720});
    m_device.hover({3, 4});
    runFrames();
    EXPECT_FLOAT_EQ(m_input.wheel(), 1.5F);
    EXPECT_EQ(m_input.text(), "a\xe4\xbd\xa0");
    EXPECT_EQ(m_input.hover(), glm::vec2(3, 4));
    // Two turns of the wheel, two texts, a resize and a hover: events that are summed up elsewhere
    // stay separate here.
    EXPECT_EQ(m_input.events().size(), 6U);
    runFrames();
    EXPECT_EQ(m_input.wheel(), 0);
    EXPECT_EQ(m_input.text(), "");
    EXPECT_EQ(m_input.screenSize(), glm::ivec2(1280, 720));
}

TEST_F(InputTest, MovesOfAPointerThatIsNotDownAreIgnoredAndQuitEndsTheLoop) {
    m_device.move(7, {1, 1});
    // Pointer 7 was never put down, so neither the move nor the release may create it.
    m_device.up(7, {1, 1});
    m_device.push(QuitEvent{});
    runFrames();
    EXPECT_TRUE(m_input.pointers().empty());
    EXPECT_TRUE(m_engine.quitting());
}

} // namespace
} // namespace kelvarra::engine
