/*
 * Checks what Pictures hands out for drawings, real PNG files, single parts and images made in
 * code, and how long it keeps them. The fixture registers small assets, the tests ask for
 * pictures, and the counters of m_graphics show whether a texture was made, decoded or destroyed,
 * or an earlier one served again. Colours are checked by drawing a picture onto the frame and
 * reading pixels back. Releasing happens as frames pass, so the tests on memory depend on how many
 * frames run between their steps.
 */
#include "engine/render/Pictures.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/render/Quads.h"
#include "engine/world/World.h"
#include "support/ScreenTest.h"

#include <gmock/gmock.h>

namespace kelvarra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Green unless the palette has a team colour, so one asset can yield pictures that differ by
// palette alone. The four border numbers differ to show a mix-up of sides.
constexpr const char* kDot =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" data-border="10 20 30 40">
    <rect width="200" height="100" fill="var(--team, #00ff00)"/></svg>)~";

// The group's move puts the box at x 290 to 330 and y 280 to 300, outside the sheet of 100 by 100.
// It can be seen only when drawn as a part, without that move.
constexpr const char* kSheet = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
    <g fill="#ff0000" transform="translate(300 300)">
      <rect id="box" x="-10" y="-20" width="40" height="20"/>
    </g></svg>)~";

class PicturesTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addAsset("Res/Test/dot.png", kDot);
        addAsset("Res/Test/sheet.png", kSheet);
    }

    engine::Pictures& pictures() { return m_engine.service<engine::Pictures>(); }

    /// The texture's pixels, drawn 1:1 at the top left of the frame.
    engine::Image pixelsOf(const engine::Picture& picture) {
        engine::DrawList list;
        const glm::vec2 size = picture.pixels;
        const engine::Vertex corners[4] = {
            {{0, 0}, {0, 0}}, {{size.x, 0}, {1, 0}}, {size, {1, 1}}, {{0, size.y}, {0, 1}}};
        list.addQuad({}, picture.texture, engine::Shader::Alpha, corners);
        // On black, transparent parts of the picture read back as black.
        m_graphics->draw(list, engine::Color::black());
        return frame();
    }

    /// Loads a scene of a camera and one sprite for each of `shown`, side by side.
    static void loadScene(const std::string& name, const std::vector<std::string>& shown, engine::SceneMode mode) {
        // Sprite i stands at x = 2i, so the first is in the middle of the view. The paths go into
        // the JSON unescaped and must not contain quotes or backslashes.
        std::string objects = R"([{"name": "camera", "position": [0, 0, -10], "components": {"Camera": {}}})";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            objects += R"(, {"name": "sprite", "position": [)" + std::to_string(2 * i) +
                       R"(, 0, 0], "components": {"SpriteVisual": {"picture": ")" + shown[i] + R"("}}})";
        }
        const auto scene = std::make_shared<engine::SceneAsset>(engine::parseJson("{\"objects\": " + objects + "]}"));
        scene->setName(name);
        engine::world().loadScene(scene, mode);
    }

    // Gives the bytes of an opaque white PNG. They pass through one file in the test's folder,
    // which the next call overwrites.
    std::string pngOf(int width, int height) {
        engine::Image image{width, height,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
        platform::savePng(image, m_folder / "made.png");
        return *engine::files::read(m_folder / "made.png");
    }
};

TEST_F(PicturesTest, RasterisesDrawingsAtTheSizeShownRoundedUpToAStep) {
    const engine::Picture* const picture = pictures().get("Res/Test/dot.png", 60);
    ASSERT_NE(picture, nullptr);
    // 60 is rounded up to the step 64, and the height follows from the shape: 64 × 100 / 200 = 32.
    EXPECT_EQ(picture->pixels, glm::ivec2(64, 32));
    EXPECT_EQ(picture->nativeSize, glm::vec2(200, 100));
    EXPECT_EQ(picture->border, glm::vec4(10, 20, 30, 40));
    EXPECT_EQ(pixelIn(pixelsOf(*picture), {32, 719 - 16}), glm::ivec4(0, 255, 0, 255));
    // 96 is a step itself and stays as it is, while 5000 is cut to the largest side, 2048.
    EXPECT_EQ(pictures().get("Res/Test/dot.png", 96)->pixels, glm::ivec2(96, 48));
    EXPECT_EQ(pictures().get("Res/Test/dot.png", 5000)->pixels, glm::ivec2(2048, 1024));
}

TEST_F(PicturesTest, KeepsWhatItMadeByPathSizeStepAndPalette) {
    const engine::Picture* const first = pictures().get("Res/Test/dot.png", 60);
    const int made = m_graphics->texturesMade;
    // 50, 60 and 64 all end at the step 64 and share one picture; 65 needs the next step.
    EXPECT_EQ(pictures().get("Res/Test/dot.png", 50), first);
    EXPECT_EQ(pictures().get("Res/Test/dot.png", 64), first);
    EXPECT_EQ(m_graphics->texturesMade, made);
    EXPECT_NE(pictures().get("Res/Test/dot.png", 65), first);
    const engine::Palette red{{"team", engine::Color{1, 0, 0, 1}}};
    const engine::Picture* const redDot = pictures().get("Res/Test/dot.png", 60, red);
    ASSERT_NE(redDot, first);
    EXPECT_EQ(pictures().get("Res/Test/dot.png", 60, red), redDot);
    // One texture for the size 65 and one for the red palette; asking for red again made none.
    EXPECT_EQ(m_graphics->texturesMade, made + 2);
    EXPECT_EQ(pixelIn(pixelsOf(*redDot), {32, 719 - 16}), glm::ivec4(255, 0, 0, 255));
}

TEST_F(PicturesTest, TakesRealPicturesAsTheyAre) {
    addAsset("Res/Test/real.png", pngOf(30, 20));
    // The size is known without decoding the image, as the counter shows. The decoding happens
    // once, at the first get.
    EXPECT_EQ(pictures().nativeSize("Res/Test/real.png"), glm::vec2(30, 20));
    EXPECT_EQ(m_graphics->imagesDecoded, 0);
    const engine::Picture* const picture = pictures().get("Res/Test/real.png", 400);
    ASSERT_NE(picture, nullptr);
    // A real picture is neither enlarged to 400 nor reduced to 10, so both requests give the same
    // object.
    EXPECT_EQ(picture->pixels, glm::ivec2(30, 20));
    EXPECT_EQ(pictures().get("Res/Test/real.png", 10), picture);
    EXPECT_EQ(m_graphics->imagesDecoded, 1);
}

TEST_F(PicturesTest, LogsAMissingOrDamagedPictureOnceAndGivesNull) {
    addAsset("Res/Test/broken.png", "<svg width='10' height='10'><rect></svg>");
    // 40 bytes hold the PNG's signature and header, 8 + 25 = 33 bytes, but not its pixels.
    addAsset("Res/Test/cut.png", pngOf(4, 4).substr(0, 40));
    // Later rounds must fail from memory: three rounds over three bad paths leave three errors, in
    // the order of the first requests. Asking for the native size of the missing one gives zero
    // and logs nothing more.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures().get("Res/Test/none.png", 64), nullptr);
        EXPECT_EQ(pictures().get("Res/Test/broken.png", 64), nullptr);
        EXPECT_EQ(pictures().get("Res/Test/cut.png", 64), nullptr);
        EXPECT_EQ(pictures().nativeSize("Res/Test/none.png"), glm::vec2());
    }
    const auto errors = m_log.errors();
    ASSERT_THAT(errors, SizeIs(3));
    EXPECT_THAT(errors[0], HasSubstr("Res/Test/none.png is missing"));
    EXPECT_THAT(errors[1], HasSubstr("Res/Test/broken.png is damaged"));
    EXPECT_THAT(errors[2], HasSubstr("Res/Test/cut.png is damaged"));
}

TEST_F(PicturesTest, DrawsAPartAloneWithItsJointAtTheOrigin) {
    const engine::Picture* const part = pictures().part("Res/Test/sheet.png", "box", 2, {});
    ASSERT_NE(part, nullptr);
    // The box reaches from (-10, -20) to (30, 0) around its joint. It is found on a rough drawing of 4 units a pixel,
    // and a margin of 8 units is kept around it.
    const glm::vec2 low = -part->joint;
    const glm::vec2 high = low + part->nativeSize;
    for (const auto& [edge, reach] : {std::pair{-low.x, 10.0F}, {-low.y, 20.0F}, {high.x, 30.0F}, {high.y, 0.0F}}) {
        // An edge lies beyond the box by the margin of 8 and at most one rough pixel of 4: the
        // left one, with a reach of 10, is 18 to 22 units from the joint.
        EXPECT_GE(edge, reach + 8);
        EXPECT_LE(edge, reach + 12);
    }
    EXPECT_EQ(part->pixels, glm::ivec2(part->nativeSize * 2.0F));
    const engine::Image drawn = pixelsOf(*part);
    const glm::ivec2 joint = glm::ivec2(part->joint * 2.0F);
    // At two pixels a unit this is one unit right of the joint and one above it, inside the box.
    EXPECT_EQ(pixelIn(drawn, {joint.x + 2, 719 - (joint.y - 2)}), glm::ivec4(255, 0, 0, 255))
        << "just right of the joint, above it";
    // 24 pixels are 12 units, 2 past the box's left edge at -10 but still within the margin, so
    // the picture is transparent there.
    EXPECT_EQ(pixelIn(drawn, {joint.x - 24, 719 - joint.y}), glm::ivec4(0, 0, 0, 255)) << "left of the box";
    // Parts are kept like whole pictures, and an unknown name gives null and an error.
    EXPECT_EQ(pictures().part("Res/Test/sheet.png", "box", 2, {}), part);
    EXPECT_EQ(pictures().part("Res/Test/sheet.png", "nothing", 2, {}), nullptr);
    EXPECT_THAT(m_log.errors(), ElementsAre(HasSubstr("no part \"nothing\"")));
}

TEST_F(PicturesTest, KeepsPicturesThatCodeMadeUntilReleased) {
    const engine::Image image{2, 2, std::vector<std::uint8_t>(16, 255)};
    const engine::Picture* const made = pictures().fromImage("made", image);
    EXPECT_EQ(made->pixels, glm::ivec2(2, 2));
    pictures().fromImage("made", image);
    // Using a name again replaces its picture and destroys the old texture at once; release then
    // destroys the second.
    EXPECT_EQ(m_graphics->texturesDestroyed, 1);
    pictures().release("made");
    EXPECT_EQ(m_graphics->texturesDestroyed, 2);
}

TEST_F(PicturesTest, ASceneLoadedAloneReleasesThePicturesThatItDoesNotDraw) {
    addAsset("Res/Test/real.png", pngOf(30, 20));
    loadScene("First", {"Res/Test/dot.png", "Res/Test/sheet.png", "Res/Test/real.png"}, engine::SceneMode::Single);
    runFrames(2);
    ASSERT_EQ(m_graphics->liveTextures(), 3);
    const int made = m_graphics->texturesMade;
    // Another scene beside it, or one alone that shows the same, frees nothing and makes nothing again.
    loadScene("Beside", {"Res/Test/real.png"}, engine::SceneMode::Additive);
    runFrames(30);
    loadScene("Same", {"Res/Test/dot.png", "Res/Test/sheet.png", "Res/Test/real.png"}, engine::SceneMode::Single);
    runFrames(30);
    EXPECT_EQ(m_graphics->liveTextures(), 3);
    EXPECT_EQ(m_graphics->texturesMade, made);
    // One that shows only the dot frees the other two once it has settled.
    loadScene("Dot", {"Res/Test/dot.png"}, engine::SceneMode::Single);
    // Two frames are too few for the release, and ten more are enough.
    runFrames(2);
    EXPECT_EQ(m_graphics->liveTextures(), 3) << "right after the change";
    runFrames(10);
    EXPECT_EQ(m_graphics->liveTextures(), 1);
    EXPECT_EQ(m_graphics->texturesMade, made);
    // What was freed is made again when a scene shows it again.
    loadScene("Again", {"Res/Test/dot.png", "Res/Test/sheet.png"}, engine::SceneMode::Single);
    runFrames(12);
    EXPECT_EQ(m_graphics->liveTextures(), 2);
    // Only the sheet had to be made again, since the dot was on show throughout.
    EXPECT_EQ(m_graphics->texturesMade, made + 1);
    EXPECT_EQ(pixel({640, 360}), glm::ivec4(0, 255, 0, 255)) << "the dot is drawn in the middle";
}

TEST_F(PicturesTest, KeepsNoMoreThanItsBoundPastAFrameLeastRecentlyAskedForFirst) {
    // The dot as wide as the largest side is 8 MB; each palette is a picture of its own.
    const auto palette = [](int index) { return engine::Palette{{"team", engine::Color{index / 64.0F, 0, 0, 1}}}; };
    // The dot takes 2048 × 1024 × 4 bytes = 2^23, so the shift by 23 counts how many fit. Two more
    // exceed the bound even if it is not a multiple of that size.
    constexpr int kOverTheBound = static_cast<int>(engine::Pictures::kKeptBytes >> 23U) + 2;
    const auto ask = [&](int index) { return pictures().get("Res/Test/dot.png", 2048, palette(index)); };
    runFrames();
    for (int i = 0; i < kOverTheBound; ++i) {
        ASSERT_NE(ask(i), nullptr);
    }
    // Pictures asked for in the last frame may be in use, so the bound is exceeded for one frame
    // and enforced in the next.
    runFrames();
    EXPECT_GT(m_graphics->liveBytes(), engine::Pictures::kKeptBytes) << "the frame after may still draw them all";
    runFrames();
    EXPECT_LE(m_graphics->liveBytes(), engine::Pictures::kKeptBytes);

    // A second set of palettes, asked for one a frame, so that each picture has a different age
    // and the order of release is settled.
    for (int i = 0; i < kOverTheBound; ++i) {
        runFrames();
        ASSERT_NE(ask(kOverTheBound + i), nullptr);
    }
    runFrames(2);
    EXPECT_LE(m_graphics->liveBytes(), engine::Pictures::kKeptBytes);
    const int made = m_graphics->texturesMade;
    // This asks for the newest first. Asking for the oldest makes a texture, which would spoil the
    // count for the newest.
    EXPECT_NE(ask(2 * kOverTheBound - 1), nullptr);
    EXPECT_EQ(m_graphics->texturesMade, made) << "the last asked for is kept";
    EXPECT_NE(ask(kOverTheBound), nullptr);
    EXPECT_EQ(m_graphics->texturesMade, made + 1) << "the first asked for went first";
}

TEST_F(PicturesTest, GivesTheSkeletonRuntimeItsPoseAndDrawsWhatItReturns) {
    addAsset("Res/Test/card.png", R"~(<svg width="100" height="100">
        <use href="Res/Test/knight.skeleton" data-skin="red" data-animation="stand" x="50" y="50"/></svg>)~");
    std::vector<engine::SkeletonPose> poses;
    pictures().setSkeletonPainter([&](const engine::SkeletonPose& pose, const engine::Palette&) {
        poses.push_back(pose);
        return std::string(R"~(<svg><rect x="-10" y="-10" width="20" height="20" fill="#00f"/></svg>)~");
    });
    const engine::Picture* const card = pictures().get("Res/Test/card.png", 100);
    ASSERT_NE(card, nullptr);
    ASSERT_THAT(poses, SizeIs(1));
    EXPECT_EQ(poses[0].skin, "red");
    // Drawn at 128 pixels for 100 units: the figure's origin lies at (64, 64).
    EXPECT_EQ(pixelIn(pixelsOf(*card), {64, 719 - 64}), glm::ivec4(0, 0, 255, 255));
    // The figure's half height of 10 units is 12.8 pixels at this scale, so 20 pixels above its
    // origin there is nothing.
    EXPECT_EQ(pixelIn(pixelsOf(*card), {64, 719 - 84}), glm::ivec4(0, 0, 0, 255));
}

} // namespace
} // namespace kelvarra::test
