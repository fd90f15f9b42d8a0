#include "engine/input/Input.h"
#include "engine/render/Camera.h"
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

constexpr Color kPanel{0.15F, 0.2F, 0.3F, 1};
constexpr Color kButton{0.9F, 0.6F, 0.1F, 1};

class UiPictureTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        addAsset("Res/Test/frame.png", kFrame);
        m_canvas.addComponent<UiRect>();
        m_canvas.addComponent<engine::UiCanvas>();
        m_scaler = &m_canvas.addComponent<engine::UiScaler>();
        m_scaler->matchWidthOrHeight = 0.5F;
    }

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
        const glm::vec2 canvas = object.component<UiRect>().placement().at(fraction);
        return glm::ivec2(glm::floor(canvas * m_scaler->scaleFor(glm::vec2(m_size))));
    }
    void press(int pointer, glm::vec2 at) { feed(PointerEvent{PointerEvent::Kind::Down, pointer, at}); }
    void move(int pointer, glm::vec2 at) { feed(PointerEvent{PointerEvent::Kind::Move, pointer, at}); }
    void release(int pointer, glm::vec2 at) { feed(PointerEvent{PointerEvent::Kind::Up, pointer, at}); }
    void tap(glm::ivec2 at) {
        press(0, glm::vec2(at));
        release(0, glm::vec2(at));
        runFrames();
    }

    /// Pixels of the rectangle whose colour is far from `background`.
    int inkIn(glm::ivec2 low, glm::ivec2 high, glm::ivec4 background) {
        const engine::Image shot = frame();
        int count = 0;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                count += near(pixelIn(shot, {x, y}), background, 60) ? 0 : 1;
            }
        }
        return count;
    }

    Object& m_canvas = Object::create("Canvas");
    engine::UiScaler* m_scaler = nullptr;
};

glm::ivec4 bytes(Color color) {
    return glm::ivec4(glm::round(glm::vec4(color.r, color.g, color.b, color.a) * 255.0F));
}

class UiLayoutPictureTest : public UiPictureTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    UiLayoutPictureTest() { m_size = GetParam(); }
};

TEST_P(UiLayoutPictureTest, CornerButtonsStayInTheirCornersAndTextInTheMiddle) {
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
    const float scale = m_scaler->scaleFor(glm::vec2(m_size));
    // The corner button's own corner, and just beyond it the backdrop.
    const glm::ivec2 topRight = m_size - glm::ivec2(glm::round(glm::vec2(20 * scale)));
    EXPECT_TRUE(near(pixel(topRight - glm::ivec2(2)), bytes(kButton))) << m_size.x;
    EXPECT_TRUE(near(pixel(topRight + glm::ivec2(2)), bytes(kPanel))) << m_size.x;
    const glm::ivec2 bottomLeft = glm::ivec2(glm::round(glm::vec2(20 * scale)));
    EXPECT_TRUE(near(pixel(bottomLeft + glm::ivec2(2)), bytes(kButton)));
    EXPECT_TRUE(near(pixel(bottomLeft - glm::ivec2(2)), bytes(kPanel)));
    // The texts have ink, the Chinese as much as the Latin.
    EXPECT_GT(inkIn(screenOf(close.object(), {0, 0}), screenOf(close.object(), {1, 1}), bytes(kButton)), 100);
    EXPECT_GT(inkIn(screenOf(title.object(), {0.1F, 0.1F}), screenOf(title.object(), {0.9F, 0.9F}),
                    glm::ivec4(232, 217, 176, 255)),
              1000);
    // A steady frame makes no texture: the glyphs and the frame's picture are all made.
    const int made = m_graphics->texturesMade;
    runFrames(2);
    EXPECT_EQ(m_graphics->texturesMade, made);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiLayoutPictureTest,
                         testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(1024, 768)));

} // namespace
} // namespace kelvarra::test
