/*
 * Drives the dropdown, input field, slider and joystick as a user would, by feeding pointer, wheel
 * and key events and then running frames. Controls react when a frame runs, so a check made
 * straight after an event would see the old state. Positions are in canvas units with y pointing
 * up and the centre at (960, 540), and most tap positions are worked out from a control's place
 * and size. Listeners collect the changes, which shows that a control reports a new value once and
 * stays silent otherwise.
 */
#include "engine/ui/UiControls.h"

#include "UiFixture.h"
#include "engine/input/Input.h"

namespace kelvarra::engine {
namespace {

using UiControlsTest = test::UiFixture;

TEST_F(UiControlsTest, ADropdownOpensAListAndTakesTheChoice) {
    // Anchored at the centre and raised by 200, the box has its middle at (960, 740) and its lower
    // edge at 710.
    Object& box = image(m_canvas, "quality", {0.5F, 0.5F}, {0, 200}, {300, 60});
    UiText& label = element(box, "Label", {0.5F, 0.5F}, {}, {300, 60}).addComponent<UiText>();
    UiDropdown& dropdown = box.addComponent<UiDropdown>();
    dropdown.options = {"Low", "Medium", "High"};
    dropdown.label = &label;
    std::vector<int> changes;
    dropdown.valueChanged.add([&](int value) { changes.push_back(value); });
    runFrames();
    EXPECT_EQ(label.text, "Low");

    tap(0, {960, 740});
    ASSERT_TRUE(dropdown.open());
    // The row under the mouse lights up, and goes back as it leaves.
    const UiImage& high = m_canvas.at("Dropdown List/Panel/Item 2").component<UiImage>();
    m_input.hover({960, 740 - 30 - 150});
    runFrames();
    EXPECT_GT(high.color.a, 0);
    m_input.hover({960, 740 - 30 - 90});
    runFrames();
    // A row that is not hovered is fully transparent, so the highlight is nothing but its alpha.
    EXPECT_EQ(high.color.a, 0);
    // The rows hang below the box, 60 units each: "Medium" is the second.
    tap(0, {960, 740 - 30 - 60 - 30});
    EXPECT_FALSE(dropdown.open());
    EXPECT_EQ(dropdown.value, 1);
    EXPECT_EQ(label.text, "Medium");
    // Opening the list and hovering over rows report nothing; the choice alone does.
    EXPECT_EQ(changes, std::vector<int>{1});

    // Pressed beside the open list, it closes and nothing changes.
    tap(0, {960, 740});
    ASSERT_TRUE(dropdown.open());
    tap(0, {100, 100});
    runFrames();
    EXPECT_FALSE(dropdown.open());
    EXPECT_EQ(dropdown.value, 1);
    EXPECT_EQ(m_canvas.find("Dropdown List"), nullptr);
}

TEST_F(UiControlsTest, ALongListShowsItsVisibleRowsAndScrolls) {
    Object& box = image(m_canvas, "level", {0.5F, 0.5F}, {0, 400}, {300, 50});
    UiDropdown& dropdown = box.addComponent<UiDropdown>();
    for (int i = 0; i < 30; ++i) {
        dropdown.options.push_back("Level " + std::to_string(i));
    }
    dropdown.visibleRows = 5;
    runFrames();
    tap(0, {960, 940});
    Object* const panel = m_canvas.find("Dropdown List/Panel");
    // Stops the test here if the list did not open, since the next check uses the pointer.
    ASSERT_NE(panel, nullptr);
    // Rows exist for the 5 visible options and not for all 30.
    EXPECT_EQ(panel->children().size(), 5U);
    // Two wheel events reach the list in the same frame.
    m_input.push(WheelEvent{-1});
    m_input.push(WheelEvent{-1});
    runFrames();
    runFrames();
    // 940 - 25 - 25 = 890 lies in the first row below the box. Choosing it gives 1, so the list
    // has scrolled by one row.
    tap(0, {960, 940 - 25 - 25});
    EXPECT_EQ(dropdown.value, 1);
}

TEST_F(UiControlsTest, AnInputFieldTakesTypingWhileFocused) {
    Object& field = image(m_canvas, "name", {0.5F, 0.5F}, {}, {400, 60});
    UiText& label = element(field, "Text", {0.5F, 0.5F}, {}, {400, 60}).addComponent<UiText>();
    UiInputField& input = field.addComponent<UiInputField>();
    input.label = &label;
    std::string submitted;
    input.submitted.add([&](const std::string& text) { submitted = text; });

    // Typed before the field has focus, this text must be dropped and not kept for later.
    m_input.type("ignored");
    runFrames();
    EXPECT_EQ(input.text, "");
    tap(0, {960, 540});
    EXPECT_TRUE(input.focused());
    EXPECT_TRUE(m_input.textInput); // a phone shows its keyboard
    m_input.type("ab");
    m_input.type("\xe4\xbd\xa0<b>");
    runFrames();
    EXPECT_EQ(input.text, "ab\xe4\xbd\xa0<b>");
    // Held down, the key repeats.
    m_input.key(Key::Backspace, true);
    runFrames();
    m_input.key(Key::Backspace, true);
    m_input.key(Key::Backspace, true);
    runFrames();
    m_input.key(Key::Backspace, false);
    runFrames();
    m_input.key(Key::Backspace, true);
    m_input.key(Key::Backspace, false);
    runFrames();
    EXPECT_EQ(input.text, "ab");
    // The bar is the caret. It is shown in the label while the field has focus and is never part
    // of the field's own text.
    EXPECT_EQ(label.text, "ab|");
    // Return submits the text and also gives up the focus, which hides the keyboard and the caret.
    m_input.key(Key::Return, true);
    runFrames();
    EXPECT_EQ(submitted, "ab");
    EXPECT_FALSE(input.focused());
    EXPECT_FALSE(m_input.textInput);
    EXPECT_EQ(label.text, "ab");

    // Longer than its label, the line shows its end.
    tap(0, {960, 540});
    label.fontSize = 20;
    m_input.type("cdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    runFrames();
    // The field keeps all 2 + 60 characters; the label alone is cut, to the last 39 and the caret.
    EXPECT_EQ(input.text.size(), 62U);
    EXPECT_EQ(label.text, "xyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ|"); // 40 characters of 10 fill the 400
    tap(0, {100, 100});                                                // a press elsewhere ends the typing
    m_input.type("+");
    runFrames();
    EXPECT_EQ(input.text.size(), 62U);
}

TEST_F(UiControlsTest, ASliderFollowsThePointerAlongItsTrack) {
    // 400 wide around 960, the track runs from 760 to 1160.
    Object& track = image(m_canvas, "volume", {0.5F, 0.5F}, {}, {400, 40});
    Object& fill = image(track, "fill", {0, 0}, {}, {});
    UiSlider& slider = track.addComponent<UiSlider>();
    slider.fill = &fill.component<UiRect>();
    std::vector<float> values;
    slider.valueChanged.add([&](float value) { values.push_back(value); });
    runFrames();
    EXPECT_EQ(fill.component<UiRect>().extent().x, 0);
    // (860 - 760) / 400 = 0.25, and the fill takes a quarter of 400.
    m_input.down(0, {860, 540});
    runFrames();
    EXPECT_FLOAT_EQ(slider.value, 0.25F);
    EXPECT_FLOAT_EQ(fill.component<UiRect>().extent().x, 100);
    // The finger leaves the track but still holds the slider: its height no longer matters, and
    // the value stops at 1.
    m_input.move(0, {1500, 700});
    runFrames();
    m_input.up(0, {1500, 700});
    runFrames();
    EXPECT_EQ(slider.value, 1);
    // The release at the same place brings no third entry, because the value did not change.
    EXPECT_EQ(values, (std::vector<float>{0.25F, 1}));
    slider.interactable = false;
    // The left end of the track would give 0 if the slider still listened.
    tap(0, {760, 540});
    EXPECT_EQ(slider.value, 1);
}

class JoystickTest : public test::UiFixture {
protected:
    // The members below are initialised before this body runs, so the area and the stick exist
    // already. The base is 200 wide, which gives the handle a reach of 100.
    JoystickTest() {
        Object& base = image(m_area, "Background", {0.5F, 0.5F}, {}, {200, 200});
        Object& knob = image(base, "Handle", {0.5F, 0.5F}, {}, {80, 80});
        m_stick.background = &base.component<UiRect>();
        m_stick.handle = &knob.component<UiRect>();
        m_stick.valueChanged.add([this](glm::vec2 value) { m_values.push_back(value); });
        runFrames();
    }
    /// The stick says it is let go when the engine takes it down, after this fixture's own members are gone.
    ~JoystickTest() override { m_stick.valueChanged.clear(); }

    /// The touch area: 600 units square, its centre at (300, 300).
    Object& m_area = image(m_canvas, "Joystick", {0, 0}, {0, 0}, {600, 600});
    // Has to be declared after the area, because it is added to that object during initialisation.
    UiJoystick& m_stick = m_area.addComponent<UiJoystick>();
    std::vector<glm::vec2> m_values;
};

TEST_F(JoystickTest, AFingerPushesTheHandleFromTheBaseItCalledUp) {
    m_stick.dynamic = true;
    // Down away from the base's rest: the base comes to the finger, so the stick starts at rest.
    m_input.down(2, {400, 200});
    runFrames();
    EXPECT_TRUE(m_stick.dragging());
    EXPECT_EQ(m_stick.background->placement().at({0.5F, 0.5F}), glm::vec2(400, 200));
    EXPECT_EQ(m_stick.direction(), glm::vec2(0, 0));
    // 50 of the 100 units of reach is half strength.
    m_input.move(2, {450, 200});
    runFrames();
    EXPECT_EQ(m_stick.direction(), glm::vec2(0.5F, 0));
    EXPECT_EQ(m_stick.handle->position, glm::vec2(50, 0));
    // The finger is 200 below the base, twice the reach, so the direction is cut to length 1.
    m_input.move(2, {400, 0}); // beyond the rim: full strength, no further
    runFrames();
    EXPECT_EQ(m_stick.direction(), glm::vec2(0, -1));
    EXPECT_EQ(m_stick.magnitude(), 1);
    m_input.up(2, {400, 0});
    runFrames();
    EXPECT_FALSE(m_stick.dragging());
    EXPECT_EQ(m_stick.direction(), glm::vec2(0, 0));
    EXPECT_EQ(m_stick.background->placement().at({0.5F, 0.5F}), glm::vec2(300, 300));
    // Touching down reports nothing, since the stick was at rest before and still is; letting go
    // reports the return to zero.
    EXPECT_EQ(m_values, (std::vector<glm::vec2>{{0.5F, 0}, {0, -1}, {0, 0}}));
}

TEST_F(JoystickTest, ArrowKeysAndWasdPushItOnADesktop) {
    m_input.key(Input::letter('d'), true);
    runFrames();
    EXPECT_EQ(m_stick.direction(), glm::vec2(1, 0));
    m_input.key(Key::Up, true);
    runFrames();
    // Right and up together would be (1, 1), longer than the rim allows. It is scaled to length 1,
    // about 0.7071 on each axis, and the handle moves 100 times that.
    EXPECT_NEAR(m_stick.direction().x, 0.7071F, 1e-4);
    EXPECT_NEAR(m_stick.direction().y, 0.7071F, 1e-4);
    EXPECT_NEAR(m_stick.handle->position.x, 70.71F, 1e-2);
    m_input.key(Input::letter('a'), true); // left and right cancel
    runFrames();
    EXPECT_EQ(m_stick.direction(), glm::vec2(0, 1));
    // All three keys go up within one frame, so the stick returns to rest in one change. That
    // makes four reports: right, diagonal, up and rest.
    m_input.key(Input::letter('a'), false);
    m_input.key(Input::letter('d'), false);
    m_input.key(Key::Up, false);
    runFrames();
    EXPECT_EQ(m_stick.direction(), glm::vec2(0, 0));
    EXPECT_EQ(m_stick.handle->position, glm::vec2(0, 0));
    EXPECT_EQ(m_values.size(), 4U);
}

TEST_F(JoystickTest, ASecondFingerDoesNotTakeAHeldStick) {
    // The first finger lands on the middle of the base and holds the stick. The second is inside
    // the touch area too, but its moves must be ignored until the first lets go.
    m_input.down(1, {300, 300});
    m_input.down(2, {500, 500});
    runFrames();
    m_input.move(2, {300, 500});
    runFrames();
    EXPECT_EQ(m_stick.direction(), glm::vec2(0, 0));
    // 100 units up from the middle is the full reach, which shows that the first finger still
    // steers.
    m_input.move(1, {300, 400});
    runFrames();
    EXPECT_EQ(m_stick.direction(), glm::vec2(0, 1));
}

} // namespace
} // namespace kelvarra::engine
