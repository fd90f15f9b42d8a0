/*
 * Draws interface scenes through the real SDL fonts and checks the pixels that come out. A fixture
 * puts one scaled canvas on the test screen; helpers add rectangles, images and texts to it, and
 * turn points of an element into pixels. A test builds its scene, runs frames so that layout,
 * input and drawing catch up, then reads single pixels or counts those far from a known
 * background. Many also save the frame as a named picture to look at. Positions count from the
 * bottom left, in canvas units on the canvas and pixels on the screen, and the two agree only
 * where the scaler is switched off.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshVisual.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/Toast.h"
#include "engine/ui/UiCameraView.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldText.h"
#include "engine/world/Object.h"
#include "platform/sdl/SdlFonts.h"
#include "support/ScreenTest.h"

namespace kelvarra::test {
namespace {

using engine::Color;
using engine::Object;
using engine::PointerEvent;
using engine::UiImage;
using engine::UiRect;
using engine::UiText;

/// A framed panel: a dark rim, a light face and a red dot in its top left corner, 20 units of border on each side.
constexpr const char* kFrame = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" data-border="20">
  <rect x="0" y="0" width="60" height="60" fill="#2b3a55"/>
  <rect x="4" y="4" width="52" height="52" fill="#e8d9b0"/>
  <circle cx="11" cy="11" r="5" fill="#c0392b"/>
</svg>)~";

// Backdrop and button colours that lie far apart, so one pixel on either side of an edge tells
// which of the two was drawn. Tests compare against these constants through bytes().
constexpr Color kPanel{0.15F, 0.2F, 0.3F, 1};
constexpr Color kButton{0.9F, 0.6F, 0.1F, 1};

class UiPictureTest : public ScreenTest {
protected:
    // The base goes first, then the font device and the picture are put in place before any test
    // adds a text or an image that needs them. A test body can count on the canvas being complete,
    // as gtest runs SetUp() before it.
    void SetUp() override {
        ScreenTest::SetUp();
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        // The content is SVG markup though the path ends in .png, and tests ask for it by this
        // path.
        addAsset("Res/Test/frame.png", kFrame);
        m_canvas.addComponent<UiRect>();
        m_canvas.addComponent<engine::UiCanvas>();
        m_scaler = &m_canvas.addComponent<engine::UiScaler>();
        m_scaler->matchWidthOrHeight = 0.5F;
    }

    // The pivot sits at the anchor, and the position moves it from there. Anchor {1, 1} with
    // position {-20, -20} and size {160, 90} puts the top right corner 20 units in from the
    // parent's, whatever the parent's size.
    Object& element(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        Object& object = Object::create(name, &parent);
        UiRect& rect = object.addComponent<UiRect>();
        rect.setFixed(anchor, size);
        rect.position = position;
        return object;
    }
    UiImage& image(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   Color color = Color::white(), const std::string& picture = {}) {
        UiImage& shown = element(parent, name, anchor, position, size).addComponent<UiImage>();
        shown.color = color;
        shown.picture = picture;
        return shown;
    }
    // Adds a text that stretches over its parent. After stretch() the size is a difference from
    // the parent's span, so {0, 0} fills the parent and {-60, -60} in a 900 by 300 image leaves
    // 840 by 240. It is set after the call to act on the stretched anchors.
    UiText& text(Object& parent, const std::string& content, float fontSize, glm::vec2 size = {0, 0}) {
        Object& object = Object::create("Text", &parent);
        object.addComponent<UiRect>().stretch();
        object.component<UiRect>().size = size;
        UiText& shown = object.addComponent<UiText>();
        shown.text = content;
        shown.fontSize = fontSize;
        return shown;
    }

    /// Screen pixels of a canvas point.
    glm::ivec2 screenOf(const Object& object, glm::vec2 fraction = {0.5F, 0.5F}) const {
        // The fraction runs from {0, 0} at the bottom left of the element to {1, 1} at its top
        // right. The factor comes from the canvas, so the result also holds in tests that disable
        // the scaler. At 1280 × 720 the factor is 2/3, and canvas point (1900, 1060) becomes
        // 1266.67 and 706.67, floored to pixel (1266, 706). It only suits elements under m_canvas.
        const glm::vec2 canvas = object.component<UiRect>().placement().at(fraction);
        return glm::ivec2(glm::floor(canvas * m_canvas.component<engine::UiCanvas>().scaleFactor(glm::vec2(m_size))));
    }
    // This and the next two only feed the event; the caller must run frames before it looks at the
    // outcome. The pointer number ties the down, moves and up of one finger together.
    void press(int pointer, glm::vec2 at) { feed(PointerEvent{PointerEvent::Kind::Down, pointer, at}); }
    void move(int pointer, glm::vec2 at) { feed(PointerEvent{PointerEvent::Kind::Move, pointer, at}); }
    void release(int pointer, glm::vec2 at) { feed(PointerEvent{PointerEvent::Kind::Up, pointer, at}); }
    // Down and up are both fed before the frames run, so the interface meets a whole tap at once.
    // A drag needs press(), move() and release() with frames between them.
    void tap(glm::ivec2 at) {
        press(0, glm::vec2(at));
        release(0, glm::vec2(at));
        runFrames();
    }

    /// Pixels of the rectangle whose colour is far from `background`.
    int inkIn(glm::ivec2 low, glm::ivec2 high, glm::ivec4 background) {
        // One shot serves the whole count, so every pixel comes from the same frame. The low
        // corner is included and the high one is not; a rectangle with no width or height counts
        // 0. The tolerance of 60 leaves out faint blended edges.
        const engine::Image shot = frame();
        int count = 0;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                count += near(pixelIn(shot, {x, y}), background, 60) ? 0 : 1;
            }
        }
        return count;
    }

    // Made along with the fixture, after the base class is constructed; its components follow in
    // SetUp().
    Object& m_canvas = Object::create("Canvas");
    // Null until SetUp() has added the component.
    engine::UiScaler* m_scaler = nullptr;
};

// Turns channels from 0 to 1 into the 0 to 255 of a read pixel, rounded to the nearest: 0.2 gives
// 51 and 1 gives 255. Alpha is converted too.
glm::ivec4 bytes(Color color) {
    return glm::ivec4(glm::round(glm::vec4(color.r, color.g, color.b, color.a) * 255.0F));
}

class UiLayoutPictureTest : public UiPictureTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    // Set in the constructor because gtest builds the fixture before it calls SetUp(), so the size
    // is already in place when the base class sets up.
    UiLayoutPictureTest() { m_size = GetParam(); }
};

TEST_P(UiLayoutPictureTest, CornerButtonsStayInTheirCornersAndTextInTheMiddle) {
    // Far larger than the canvas at any tested size, so it covers the screen: at 1024 × 768 the
    // scale is 768 / 1080 and the canvas is 1440 by 1080 units.
    image(m_canvas, "backdrop", {0.5F, 0.5F}, {}, {4000, 4000}, kPanel);
    UiImage& close = image(m_canvas, "close", {1, 1}, {-20, -20}, {160, 90}, kButton);
    text(close.object(), "关闭", 40).color = Color::black();
    UiImage& back = image(m_canvas, "back", {0, 0}, {20, 20}, {160, 90}, kButton);
    text(back.object(), "Back", 40).color = Color::black();
    UiImage& title = image(m_canvas, "title", {0.5F, 0.5F}, {}, {900, 300}, Color::white(), "Res/Test/frame.png");
    UiText& caption =
        text(title.object(), "Kelvarra 凯尔瓦拉\n<color=#c0392b>Battle</color> <b>ready</b>", 56, {-60, -60});
    caption.color = Color{0.1F, 0.1F, 0.1F, 1};
    runFrames();
    savePicture("ui-layout-" + std::to_string(m_size.x) + "x" + std::to_string(m_size.y));
    // The expected corner is worked out from the scale alone, not from the element's own
    // placement, so a wrong placement can't agree with itself.
    const float scale = m_scaler->scaleFor(glm::vec2(m_size));
    // The corner button's own corner, and just beyond it the backdrop.
    const glm::ivec2 topRight = m_size - glm::ivec2(glm::round(glm::vec2(20 * scale)));
    // Two pixels either way keep clear of rounding and of a blended edge. At 1280 × 720 the inset
    // is 20 × 2/3 = 13.3, rounded to 13, so the corner is taken as (1267, 707), with button
    // expected at (1265, 705) and backdrop at (1269, 709).
    EXPECT_TRUE(near(pixel(topRight - glm::ivec2(2)), bytes(kButton))) << m_size.x;
    EXPECT_TRUE(near(pixel(topRight + glm::ivec2(2)), bytes(kPanel))) << m_size.x;
    const glm::ivec2 bottomLeft = glm::ivec2(glm::round(glm::vec2(20 * scale)));
    EXPECT_TRUE(near(pixel(bottomLeft + glm::ivec2(2)), bytes(kButton)));
    EXPECT_TRUE(near(pixel(bottomLeft - glm::ivec2(2)), bytes(kPanel)));
    // The texts have ink, the Chinese as much as the Latin.
    EXPECT_GT(inkIn(screenOf(close.object(), {0, 0}), screenOf(close.object(), {1, 1}), bytes(kButton)), 100);
    // The outer tenth on each side is left out because the frame's dark rim and red dot would
    // count as ink. It is 90 units wide and 30 high, and the border takes 20. The background here
    // is the light face of the frame, #e8d9b0.
    EXPECT_GT(inkIn(screenOf(title.object(), {0.1F, 0.1F}), screenOf(title.object(), {0.9F, 0.9F}),
                    glm::ivec4(232, 217, 176, 255)),
              1000);
    // A steady frame makes no texture: the glyphs and the frame's picture are all made.
    const int made = m_graphics->texturesMade;
    runFrames(2);
    EXPECT_EQ(m_graphics->texturesMade, made);
}

// The first two sizes share the 16 to 9 shape of the reference; the last is narrower, where the
// smaller side sets the scale.
INSTANTIATE_TEST_SUITE_P(Screens, UiLayoutPictureTest,
                         testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(1024, 768)));

TEST_F(UiPictureTest, NineSliceCornersStaySharpAtEverySize) {
    m_canvas.component<engine::UiScaler>().setEnabled(false); // one unit to a pixel
    image(m_canvas, "backdrop", {0.5F, 0.5F}, {}, {4000, 4000}, kPanel);
    UiImage& small = image(m_canvas, "small", {0, 1}, {40, -40}, {120, 80}, Color::white(), "Res/Test/frame.png");
    UiImage& large = image(m_canvas, "large", {0, 1}, {300, -40}, {700, 400}, Color::white(), "Res/Test/frame.png");
    // At 30 units across it is narrower than the two borders of 20 that would have to fit side by
    // side.
    UiImage& squeezed = image(m_canvas, "squeezed", {0, 1}, {40, -200}, {30, 30}, Color::white(), "Res/Test/frame.png");
    runFrames();
    savePicture("ui-nine-slice");
    const engine::Image shot = frame();
    // The top left corners, 20 pixels square, match pixel for pixel, whatever the size of the whole.
    const glm::ivec2 smallCorner = screenOf(small.object(), {0, 1});
    const glm::ivec2 largeCorner = screenOf(large.object(), {0, 1});
    int differing = 0;
    // The corner point lies on the top edge, so the first row inside the image is one pixel below
    // it: y runs from 1 to 20 and is subtracted, while x runs from 0 to 19. That covers the 20
    // units of data-border at one pixel to a unit, including the dot centred 11 in from both
    // sides.
    for (int y = 1; y <= 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            differing +=
                near(pixelIn(shot, smallCorner + glm::ivec2(x, -y)), pixelIn(shot, largeCorner + glm::ivec2(x, -y)), 2)
                    ? 0
                    : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // The dot of the corner is round and red in both, and the face between the corners is the light colour.
    EXPECT_TRUE(near(pixel(largeCorner + glm::ivec2(11, -11)), glm::ivec4(192, 57, 43, 255), 20));
    // The middle of the large frame is far from its borders, so the stretched centre slice must
    // show the plain face colour.
    EXPECT_TRUE(near(pixel(screenOf(large.object())), glm::ivec4(232, 217, 176, 255)));
    // Smaller than its corners, the frame squeezes them in and stays within its rectangle.
    EXPECT_TRUE(near(pixel(screenOf(squeezed.object(), {1, 0}) + glm::ivec2(2, -2)), bytes(kPanel)));
}

TEST_F(UiPictureTest, TextWrapsAlignsAndShowsChinese) {
    m_canvas.component<engine::UiScaler>().setEnabled(false);
    image(m_canvas, "backdrop", {0.5F, 0.5F}, {}, {4000, 4000}, Color::black());
    const engine::TextAlign aligns[] = {engine::TextAlign::Left, engine::TextAlign::Center, engine::TextAlign::Right};
    std::vector<UiImage*> boxes;
    // Each box is 380 wide and starts 410 after the one before: 30 to 410, 440 to 820, 850 to
    // 1230. The gap of 30 keeps one box's ink out of the next one's count.
    for (int i = 0; i < 3; ++i) {
        UiImage& box = image(m_canvas, "box", {0, 1}, {30 + 410.0F * static_cast<float>(i), -30}, {380, 300},
                             Color{0.12F, 0.12F, 0.16F, 1});
        UiText& words = text(box.object(), "英雄出击！The hero leaves the castle at dawn, 带着三张卡牌。", 30);
        words.wrap = true;
        words.align = aligns[i];
        words.verticalAlign = engine::VerticalAlign::Top;
        boxes.push_back(&box);
    }
    // This box, with its small outlined text and its large shadowed one, is there for the saved
    // picture; no expectation below reads it.
    UiImage& small = image(m_canvas, "small", {0, 0}, {30, 30}, {600, 200}, Color{0.12F, 0.12F, 0.16F, 1});
    UiText& fine = text(small.object(), "生命 1250 / 1250  Attack +15%  攻击力", 16);
    fine.align = engine::TextAlign::Left;
    fine.outline = 1;
    fine.outlineColor = Color{0.6F, 0.1F, 0.1F, 1};
    UiText& shadowed = text(small.object(), "<b>胜利</b> Victory", 48);
    shadowed.verticalAlign = engine::VerticalAlign::Bottom;
    shadowed.shadow = {3, -3};
    runFrames();
    savePicture("ui-text");
    // Each box has ink on several lines; its first line starts at its left, middle or right.
    for (int i = 0; i < 3; ++i) {
        const Object& box = boxes[static_cast<std::size_t>(i)]->object();
        const glm::ivec2 low = screenOf(box, {0, 0});
        const glm::ivec2 high = screenOf(box, {1, 1});
        // The text hangs from the top of the box, so a pixel near the bottom left corner shows the
        // bare face. Reading it from the screen spares working out the box's colour in bytes.
        const glm::ivec4 face = pixel(low + glm::ivec2(2));
        EXPECT_GT(inkIn(low, high, face), 2000);
        const int firstLine = high.y - 20;
        // Both side strips are 40 pixels wide and cover the band from 10 to 30 pixels below the
        // top, where the first line lies. The centred box gets no side check, only the line checks
        // further down.
        const int leftInk = inkIn({low.x, firstLine - 10}, {low.x + 40, firstLine + 10}, face);
        const int rightInk = inkIn({high.x - 40, firstLine - 10}, {high.x, firstLine + 10}, face);
        if (i == 0) {
            EXPECT_GT(leftInk, 40);
        }
        if (i == 2) {
            EXPECT_GT(rightInk, 40);
        }
        // Three lines, the last short: the third line's band has ink, and below it is empty.
        const int line = static_cast<int>(m_engine.service<engine::Glyphs>().metrics(30).lineHeight);
        // Line n fills the band from (n - 1) to n line heights below the top, so the third lies
        // between 2 and 3. The scaler is off, which makes the metrics for size 30 screen pixels.
        EXPECT_GT(inkIn({low.x, high.y - 3 * line}, {high.x, high.y - 2 * line}, face), 100) << i;
        // Starts 4 pixels under the third band, so that strokes reaching slightly below their line
        // don't count as a fourth line.
        EXPECT_EQ(inkIn({low.x, low.y}, {high.x, high.y - 3 * line - 4}, face), 0) << i;
    }
}

TEST_F(UiPictureTest, ControlsAnswerPointersAndKeysOnTheScreen) {
    m_canvas.component<engine::UiScaler>().setEnabled(false);
    image(m_canvas, "backdrop", {0.5F, 0.5F}, {}, {4000, 4000}, kPanel);
    // A button.
    UiImage& start = image(m_canvas, "start", {0, 1}, {40, -40}, {240, 80}, kButton);
    text(start.object(), "开始 Start", 32).color = Color::black();
    int starts = 0;
    start.object().addComponent<engine::UiButton>().clicked.add([&] { ++starts; });
    // A dropdown.
    UiImage& box = image(m_canvas, "speed", {0, 1}, {320, -40}, {260, 60}, Color{0.95F, 0.95F, 0.95F, 1});
    UiText& choice = text(box.object(), "", 28, {-24, 0});
    choice.color = Color::black();
    choice.align = engine::TextAlign::Left;
    auto& dropdown = box.object().addComponent<engine::UiDropdown>();
    dropdown.options = {"慢 Slow", "中 Normal", "快 Fast"};
    dropdown.label = &choice;
    dropdown.listColor = Color{0.85F, 0.85F, 0.9F, 1};
    // A field to type in.
    UiImage& field = image(m_canvas, "name", {0, 1}, {620, -40}, {400, 60}, Color::white());
    UiText& typed = text(field.object(), "", 28, {-24, 0});
    typed.color = Color::black();
    typed.align = engine::TextAlign::Left;
    auto& input = field.object().addComponent<engine::UiInputField>();
    input.label = &typed;
    // A card to drag.
    UiImage& card = image(m_canvas, "card", {0, 0}, {700, 100}, {120, 160}, Color{0.3F, 0.6F, 0.9F, 1});
    auto& relay = card.object().addComponent<engine::UiEventRelay>();
    // The scaler is off, so a pointer's travel in pixels and the card's position in units match
    // one to one. The handler holds the card by reference, and the card outlives the drag.
    relay.add(engine::PointerEventKind::Drag,
              [&card](const engine::PointerData& data) { card.rect().position += data.delta; });
    // A stick.
    UiImage& area = image(m_canvas, "Joystick", {0, 0}, {0, 0}, {500, 400}, Color::clear());
    UiImage& base = image(area.object(), "Background", {0.5F, 0.5F}, {}, {200, 200}, Color{1, 1, 1, 0.25F});
    // White at 0.9 over the panel's green of 51 comes to about 0.9 × 255 + 0.1 × 51 = 235, near
    // what the pixel checks below expect. The background, at a quarter opaque, stays much darker,
    // so those checks tell the handle from it.
    UiImage& knob = image(base.object(), "Handle", {0.5F, 0.5F}, {}, {80, 80}, Color{1, 1, 1, 0.9F});
    auto& stick = area.object().addComponent<engine::UiJoystick>();
    stick.background = &base.rect();
    stick.handle = &knob.rect();
    stick.dynamic = true;
    runFrames();

    tap(screenOf(start.object()));
    EXPECT_EQ(starts, 1);
    tap(screenOf(box.object()));
    // Stops the test here if the list is closed, since the next tap would then pick nothing.
    ASSERT_TRUE(dropdown.open());
    runFrames();
    savePicture("ui-controls-dropdown-open");
    // The rows hang under the box and are as tall as it, 60, so their middles lie 60, 120 and 180
    // pixels below its middle.
    tap(screenOf(box.object()) - glm::ivec2(0, 60 * 3)); // the third row
    EXPECT_EQ(choice.text, "快 Fast");
    tap(screenOf(field.object()));
    feed(engine::TextEvent{"玩家 One"});
    runFrames();
    // The key takes back one whole character: "玩家 One" becomes "玩家 On", and the "1" typed after it
    // makes "玩家 On1".
    feed(engine::KeyEvent{engine::Key::Backspace, true});
    runFrames();
    feed(engine::KeyEvent{engine::Key::Backspace, false});
    feed(engine::TextEvent{"1"});
    runFrames();
    EXPECT_EQ(input.text, "玩家 On1");

    // Down, move and up each get their own frames here, so the drag is seen on its way. The card
    // must end exactly as far from its start as the pointer moved.
    const glm::vec2 grab = glm::vec2(screenOf(card.object()));
    press(5, grab);
    runFrames();
    move(5, grab + glm::vec2(150, 120));
    runFrames();
    release(5, grab + glm::vec2(150, 120));
    runFrames();
    EXPECT_EQ(screenOf(card.object()), glm::ivec2(grab) + glm::ivec2(150, 120));

    // A dynamic stick centres itself on the finger. From (200, 150) to (300, 150) is 100 to the
    // right, half the background's 200, which gives (1, 0). Measured from the background's resting
    // middle at (250, 200) the direction would be a diagonal.
    press(1, {200, 150});
    runFrames();
    move(1, {300, 150});
    runFrames();
    EXPECT_EQ(stick.direction(), glm::vec2(1, 0));
    savePicture("ui-controls");
    // The handle sits at the rim, to the right of where the finger went down.
    EXPECT_TRUE(near(pixel({300, 150}), glm::ivec4(233, 234, 235, 255), 30));
    release(1, {300, 150});
    runFrames();
    // The finger was lifted first, so the key alone drives the stick.
    feed(engine::KeyEvent{engine::Input::letter('w'), true});
    runFrames();
    EXPECT_EQ(stick.direction(), glm::vec2(0, 1));
    // The handle's middle is 100 above the background's and the handle is 80 tall, so it spans 60
    // to 140; the pixel at 96 falls inside both.
    EXPECT_TRUE(near(pixel(screenOf(base.object()) + glm::ivec2(0, 100 - 4)), glm::ivec4(233, 234, 235, 255), 30));
}

TEST_F(UiPictureTest, WorldTextFloatsWhereTheCameraSeesItsObject) {
    Object& eye = Object::create("camera");
    eye.transform().setPosition({0, 0, -10});
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    camera.background = Color{0.2F, 0.3F, 0.2F, 1};
    Object& number = Object::create("damage");
    number.transform().setPosition({2, 1, 0});
    auto& label = number.addComponent<engine::WorldText>();
    label.text = "-128 暴击";
    label.fontSize = 60; // 0.6 of a world unit
    label.color = Color{1, 0.85F, 0.2F, 1};
    label.outline = 4;
    runFrames();
    savePicture("ui-world-text");
    // The expected spot comes from the camera's own projection of the object's position, so the
    // check holds whatever the screen size.
    const glm::ivec2 at = glm::ivec2(glm::vec2(camera.worldToScreen({2, 1, 0})));
    EXPECT_GT(inkIn(at - glm::ivec2(120, 30), at + glm::ivec2(120, 30), glm::ivec4(51, 77, 51, 255)), 500);
    // The text lies up and to the right of the middle, so the bottom left corner must show nothing
    // but the camera's background.
    EXPECT_EQ(inkIn({0, 0}, {200, 200}, glm::ivec4(51, 77, 51, 255)), 0);
}

TEST_F(UiPictureTest, AGrowingWorldTextDrawsItsGlyphsAtAFewSizesAndShowsAtItsOwn) {
    Object& eye = Object::create("camera");
    eye.transform().setPosition({0, 0, -10});
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    camera.background = Color::black();
    Object& number = Object::create("damage");
    auto& label = number.addComponent<engine::WorldText>();
    label.text = "88";
    label.fontSize = 40;
    // Counts the pixel rows with any ink within 60 pixels of the object's middle, which is the
    // height of the digits. The inner loop ends at the first ink it finds in a row.
    const auto inkHeight = [&] {
        const engine::Image shot = frame();
        const glm::ivec2 at = glm::ivec2(glm::vec2(camera.worldToScreen({0, 0, 0})));
        int rows = 0;
        for (int y = at.y - 60; y < at.y + 60; ++y) {
            bool ink = false;
            for (int x = at.x - 60; x < at.x + 60 && !ink; ++x) {
                ink = !near(pixelIn(shot, {x, y}), glm::ivec4(0, 0, 0, 255), 60);
            }
            rows += ink ? 1 : 0;
        }
        return rows;
    };
    engine::Glyphs& glyphs = engine::Engine::current().service<engine::Glyphs>();
    int smallest = 0;
    // Taken before the first frame with the text, so the textures of the first size count too.
    const int madeBefore = glyphs.texturesMade();
    // From 0.5 to 1.5 of its size, a thirtieth at a time: from some 14 to some 43 pixels.
    for (int step = 0; step <= 30; ++step) {
        // Step 0 gives half size, step 15 full size and step 30 one and a half. The height is
        // measured at the first step and again after the loop, at the last scale.
        number.transform().setLocalScale(glm::vec3(0.5F + static_cast<float>(step) / 30));
        runFrames();
        if (step == 0) {
            smallest = inkHeight();
        }
    }
    // There are 31 different sizes on the screen but at most 10 new textures, so neighbouring
    // sizes must share glyphs that are scaled when drawn.
    EXPECT_LE(glyphs.texturesMade() - madeBefore, 10);
    // Shows that the smallest text was drawn at all, and keeps the division below away from zero.
    EXPECT_GT(smallest, 6);
    // The scales 1.5 and 0.5 stand 3 to 1. The slack is for heights counted in whole rows, where
    // one row more or less matters at the small size.
    EXPECT_NEAR(static_cast<float>(inkHeight()) / static_cast<float>(smallest), 3.0F, 0.4F);
}

TEST_F(UiPictureTest, AWorldCanvasLiesInItsObjectsPlaneAndTakesNoPointers) {
    Object& eye = Object::create("camera");
    eye.transform().setPosition({0, 0, -10});
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    camera.background = Color::black();
    Object& sign = Object::create("sign");
    sign.transform().setPosition({-2, 1, 0});
    sign.transform().setLocalScale(glm::vec3(0.01F)); // a hundred canvas units to a world unit
    // At a scale of 0.01 this is 3 by 1 world units about (-2, 1), so the plate runs from -3.5 to
    // -0.5 across and from 0.5 to 1.5 up. The probes below at x = -3.4 and -3.6 fall just inside
    // and just outside its left edge.
    sign.addComponent<UiRect>().size = {300, 100};
    sign.addComponent<engine::UiCanvas>().world = true;
    Object& plate = Object::create("plate", &sign);
    plate.addComponent<UiRect>().stretch();
    UiImage& face = plate.addComponent<UiImage>();
    face.color = Color{0.8F, 0.1F, 0.1F, 1};
    // Goes up if a press reaches the plate. The tap below lands on its middle, so the count
    // staying at 0 means the canvas takes no pointers, not that the tap missed.
    int presses = 0;
    plate.addComponent<engine::UiEventRelay>().add(engine::PointerEventKind::Down,
                                                   [&](const engine::PointerData&) { ++presses; });
    text(plate, "营地 Camp", 40);
    runFrames();
    savePicture("ui-world-canvas");
    const auto at = [&](glm::vec3 world) { return glm::ivec2(glm::vec2(camera.worldToScreen(world))); };
    EXPECT_TRUE(near(pixel(at({-3.4F, 1.4F, 0})), glm::ivec4(204, 26, 26, 255)));
    EXPECT_TRUE(near(pixel(at({-3.6F, 1, 0})), glm::ivec4(0, 0, 0, 255)));
    EXPECT_GT(inkIn(at({-3, 0.6F, 0}), at({-1, 1.4F, 0}), glm::ivec4(204, 26, 26, 255)), 200);
    tap(at({-2, 1, 0}));
    EXPECT_EQ(presses, 0);
}

TEST_F(UiPictureTest, AMissingPictureIsLoggedOnceAndTheRestStillDraws) {
    image(m_canvas, "gone", {0.5F, 0.5F}, {}, {200, 200}, Color::white(), "Res/Test/missing.png");
    image(m_canvas, "here", {0, 0}, {0, 0}, {100, 100}, kButton);
    // Several frames want the missing picture, so a single error shows that the failure is not
    // reported again on each one.
    runFrames(3);
    EXPECT_EQ(m_log.errors().size(), 1U);
    EXPECT_TRUE(near(pixel({10, 10}), bytes(kButton)));
}

TEST_F(UiPictureTest, ImagesTakeTheirNativeSizeKeepTheirShapeAndTurnGrey) {
    m_canvas.component<engine::UiScaler>().setEnabled(false);
    image(m_canvas, "backdrop", {0.5F, 0.5F}, {}, {4000, 4000}, Color::black());
    UiImage& native = image(m_canvas, "native", {0, 0}, {100, 100}, {10, 10}, Color::white(), "Res/Test/frame.png");
    // Replaces the 10 by 10 given above with the picture's own 60 by 60.
    native.setNativeSize();
    EXPECT_EQ(native.rect().size, glm::vec2(60, 60));
    // The rectangle runs from x = 300 to 600 and is 100 high, so a square picture kept in shape
    // covers 400 to 500. The probes at 320 and 580 must then show the black backdrop.
    UiImage& kept = image(m_canvas, "kept", {0, 0}, {300, 100}, {300, 100}, Color::white(), "Res/Test/frame.png");
    kept.preserveAspect = true;
    kept.borderScale = 0;                   // no slicing: the whole picture, scaled
    kept.fill = engine::UiFill::Horizontal; // a fill draws it whole too
    UiImage& grey = image(m_canvas, "grey", {0, 0}, {700, 100}, {200, 200}, Color::white(), "Res/Test/frame.png");
    grey.shader = engine::Shader::Gray;
    runFrames();
    savePicture("ui-images");
    // Kept square in its wide rectangle: a 100 square in the middle, and nothing at its sides.
    EXPECT_TRUE(near(pixel({450, 150}), glm::ivec4(232, 217, 176, 255)));
    EXPECT_TRUE(near(pixel({320, 150}), glm::ivec4(0, 0, 0, 255)));
    EXPECT_TRUE(near(pixel({580, 150}), glm::ivec4(0, 0, 0, 255)));
    // The middle of the grey image, on the frame's light face. Equal channels show that the colour
    // is gone, and the lower bound that the face is still light.
    const glm::ivec4 face = pixel({800, 200});
    EXPECT_NEAR(face.r, face.g, 3);
    EXPECT_NEAR(face.g, face.b, 3);
    EXPECT_GT(face.r, 150);
}

TEST_F(UiPictureTest, ACameraShownInTheInterfaceDrawsInItsPlaceAndStaysInItsRectangle) {
    auto& hidden = Object::create("minimap").addComponent<engine::Camera>();
    hidden.onScreen = false;
    hidden.background = Color{0, 1, 0, 1};
    image(m_canvas, "panel", {0.5F, 0.5F}, {}, {1920, 1080}, kPanel);
    UiImage& frame = image(m_canvas, "frame", {0.5F, 0.5F}, {}, {440, 340}, kButton);
    auto& view = element(frame.object(), "view", {0.5F, 0.5F}, {}, {400, 300}).addComponent<engine::UiCameraView>();
    view.camera = &hidden;
    // Added after the frame, so it draws over the camera's view. It spans 100 to 200 units right
    // of the middle, and the probe at 0.88 of the view's 400 units lies at 152.
    image(m_canvas, "cover", {0.5F, 0.5F}, {150, 0}, {100, 100}, Color::white());
    runFrames();
    savePicture("ui-camera-view");

    EXPECT_TRUE(near(pixel(screenOf(view.object())), {0, 255, 0, 255})) << "over the panel and the frame";
    // The frame shows 20 units around the view. The probe starts 8 units inside the left edge and
    // steps 12 pixels out; at one pixel to a unit that is 4 beyond the view, on the frame.
    EXPECT_TRUE(near(pixel(screenOf(view.object(), {0.02F, 0.5F}) - glm::ivec2(12, 0)), bytes(kButton)));
    EXPECT_TRUE(near(pixel(screenOf(view.object(), {0.88F, 0.5F})), {255, 255, 255, 255})) << "under what follows";
}

TEST_F(UiPictureTest, AMinimapKeepsAPictureOfWhatStandsStillThatLooksAsDrawingItWholeAndShowsWhatMoves) {
    Object& above = Object::create("minimap");
    above.transform().setPosition({0, 10, 0});
    above.transform().setLocalEulerAngles({90, 0, 0});
    auto& camera = above.addComponent<engine::Camera>();
    camera.onScreen = false;
    camera.orthographicSize = 3;
    camera.background = Color{0.15F, 0.35F, 0.2F, 1};
    // Builds a flat sheet on the ground. The flag marks it as standing still and also picks its
    // shape and sorting layer, so the still sheets and the moving one differ in all three.
    const auto sheet = [](const std::string& name, glm::vec3 at, glm::vec2 size, Color colour, bool still) {
        Object& object = Object::create(name);
        object.transform().setPosition(at);
        auto& mesh = object.addComponent<engine::MeshVisual>();
        mesh.shape = still ? engine::MeshShape::Plane : engine::MeshShape::Disc;
        mesh.size = size;
        mesh.color = colour;
        mesh.sortingLayer = still ? engine::SortingLayer::Terrain : engine::SortingLayer::Default;
        mesh.standsStill = still;
        return &object;
    };
    sheet("road", {-1, 0, 0}, {4, 1.5F}, Color{0.85F, 0.75F, 0.5F, 1}, true);
    // Translucent and partly over the road, so the kept picture must blend still things among
    // themselves just as direct drawing does.
    Object* const pond = sheet("pond", {0.5F, 0.01F, 0.5F}, {2, 2}, Color{0.2F, 0.5F, 0.9F, 0.6F}, true);
    Object* const unit = sheet("unit", {1.5F, 0.02F, -1}, {0.6F, 0.6F}, Color{0.9F, 0.1F, 0.1F, 0.8F}, false);
    // Both views get the same rectangle, so their pixels can be compared one by one and at() fits
    // either.
    const auto showView = [this, &camera] {
        auto& view = element(m_canvas, "view", {0.5F, 0.5F}, {}, {400, 300}).addComponent<engine::UiCameraView>();
        view.camera = &camera;
        runFrames();
        return &view;
    };
    const float scale = m_scaler->scaleFor(glm::vec2(m_size));
    // The camera looks down with z up the view: 6 units over its 300 canvas units.
    const auto at = [&](glm::vec2 ground) {
        // At scale 1 a ground unit is 300 / 6 = 50 pixels, so (1.5, -1) lies 75 right of the
        // middle of the screen and 50 below it.
        return glm::ivec2(glm::round(glm::vec2(m_size) / 2.0F + ground * (300 * scale / 6)));
    };
    // The view shows 8 by 6 ground units, 4 and 3 to each side. Stopping at 3.9 and 2.9 leaves out
    // its rim, where edges may blend.
    const auto viewPixels = [&] {
        std::vector<glm::ivec4> pixels;
        const engine::Image shot = frame();
        for (int y = at({0, -2.9F}).y; y < at({0, 2.9F}).y; ++y) {
            for (int x = at({-3.9F, 0}).x; x < at({3.9F, 0}).x; ++x) {
                pixels.push_back(pixelIn(shot, {x, y}));
            }
        }
        return pixels;
    };

    // The first view is drawn without textures to draw into and serves as the measure. It is
    // destroyed before the second is made, so that the two don't lie over each other.
    m_graphics->drawsIntoTextures = false;
    engine::UiCameraView* view = showView();
    const std::vector<glm::ivec4> whole = viewPixels();
    view->object().destroy();
    m_graphics->drawsIntoTextures = true;
    view = showView();
    savePicture("ui-camera-view-kept");
    const std::vector<glm::ivec4> kept = viewPixels();
    ASSERT_EQ(kept.size(), whole.size());
    int differing = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        differing += near(kept[i], whole[i], 2) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0) << "of " << kept.size();
    // Several frames have run since the second view appeared, yet the still things were drawn into
    // a texture just once.
    EXPECT_EQ(m_graphics->targetsDrawn, 1);

    // What moves is drawn anew each frame over the same picture.
    const auto reddish = [](glm::ivec4 colour) { return colour.r - colour.g > 100; };
    // The disc is translucent, so its exact colour depends on what lies under it. Red well above
    // green holds over both the background and the road.
    EXPECT_TRUE(reddish(pixel(at({1.5F, -1}))));
    unit->transform().setPosition({-2, 0.02F, 0});
    runFrames(3);
    EXPECT_TRUE(near(pixel(at({1.5F, -1})), bytes(camera.background), 2)) << "where it was";
    EXPECT_TRUE(reddish(pixel(at({-2, 0})))) << "where it is, on the road";
    // Moving the unit must not cause the kept picture to be made again.
    EXPECT_EQ(m_graphics->targetsDrawn, 1);

    // What stood still and goes is gone from a picture drawn anew.
    const glm::ivec4 water = pixel(at({1, 1}));
    // The point (1, 1) lies in the pond, which reaches 1.5, but beyond the road, which ends at
    // 0.75, so the plain background shows there once the pond is gone. The water's colour has to
    // be read before this.
    pond->destroy();
    runFrames(2);
    EXPECT_EQ(m_graphics->targetsDrawn, 2);
    EXPECT_FALSE(near(pixel(at({1, 1})), water, 20));
    EXPECT_TRUE(near(pixel(at({1, 1})), bytes(camera.background), 2));
}

TEST_F(UiPictureTest, AToastShowsOverEverythingAndThenGoes) {
    image(m_canvas, "cover", {0.5F, 0.5F}, {}, {1920, 1080}, kPanel);
    engine::showToast("Press again to quit");
    runFrames();
    savePicture("ui-toast");
    // The toast is looked for 160 units up on a screen of 1080, in proportion at other heights:
    // 720 gives 106 in whole pixels.
    const glm::ivec2 middle{m_size.x / 2, m_size.y * 160 / 1080};
    EXPECT_GT(inkIn(middle - glm::ivec2(120, 10), middle + glm::ivec2(120, 10), bytes(kPanel)), 200);

    // 40 frames of a tenth of a second make 4 seconds, by which time the toast must have gone.
    runFrames(40, 0.1F);
    EXPECT_EQ(inkIn(middle - glm::ivec2(120, 10), middle + glm::ivec2(120, 10), bytes(kPanel)), 0);
    EXPECT_EQ(&engine::Toast::instance(), &engine::Toast::instance()) << "one toast, made once";
}

} // namespace
} // namespace kelvarra::test
