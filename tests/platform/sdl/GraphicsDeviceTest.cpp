/*
 * Draws lists of quads through SdlGraphics on a 1280 by 720 window and compares the pixels that
 * come out. Drawing positions count from the top left, while pixel() counts rows from the bottom,
 * so drawing row y is read at 719 - y. Most tests go through draw(), which sorts the list before
 * the device gets it. The rest check textures drawn into, drawings, saved images and a missing
 * display.
 */
#include "engine/core/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace kelvarra::test {
namespace {

using engine::Color;
using engine::DrawList;
using engine::Image;
using engine::Shader;
using engine::SortKey;
using engine::Vertex;

/// A rectangle in pixels from the top left, in one colour.
void addRect(DrawList& list, glm::vec4 rect, std::uint32_t colour, engine::TextureId texture = 0,
             Shader shader = Shader::Alpha, SortKey key = {}, glm::ivec4 clip = {}) {
    // The corners go clockwise from the top left, and the texture positions spread the picture
    // once over the rectangle with its first row on top.
    const Vertex corners[4] = {{{rect.x, rect.y}, {0, 0}, colour},
                               {{rect.x + rect.z, rect.y}, {1, 0}, colour},
                               {{rect.x + rect.z, rect.y + rect.w}, {1, 1}, colour},
                               {{rect.x, rect.y + rect.w}, {0, 1}, colour}};
    list.addQuad(key, texture, shader, corners, clip);
}

Image filled(int width, int height, glm::u8vec4 colour) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        image.rgba.insert(image.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    }
    return image;
}

// Red is the lowest byte and alpha the highest, so 0xff0000ff is opaque red and 0xff00ff00 opaque
// green.
constexpr std::uint32_t kRed = 0xff0000ffU;
constexpr std::uint32_t kGreen = 0xff00ff00U;
constexpr std::uint32_t kWhite = 0xffffffffU;

class GraphicsDeviceTest : public ScreenTest {
protected:
    platform::SdlGraphics& device() { return *m_window->graphics(); }
    // Sorting changes the caller's list in place.
    void draw(DrawList& list, Color background = Color::black()) {
        list.sort();
        device().draw(list, background);
    }
};

TEST_F(GraphicsDeviceTest, DrawsTrianglesWherePixelsFromTheTopLeftSay) {
    DrawList list;
    addRect(list, {100, 50, 20, 10}, kRed);
    draw(list, Color{0, 0, 1, 1});
    EXPECT_EQ(device().pixelSize(), glm::ivec2(1280, 720));
    // Pixel rows from the top: 50 to 59, so from the bottom 661 to 670.
    EXPECT_EQ(pixel({110, 665}), glm::ivec4(255, 0, 0, 255));
    // Row 655 from the bottom is row 64 from the top, just below the rectangle, and the next check
    // lies just left of it. A flipped or shifted picture fails one of the three.
    EXPECT_EQ(pixel({110, 655}), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(pixel({95, 665}), glm::ivec4(0, 0, 255, 255));
}

TEST_F(GraphicsDeviceTest, ShadersBlendAsTheirNamesSay) {
    DrawList list;
    // Alpha 128 is about one half. Over grey 128, Alpha gives 255 / 2 + 128 / 2 = 191 in red and
    // 64 elsewhere; Additive adds 128 to the red, which stops at 255.
    const Image half = filled(4, 4, {255, 0, 0, 128});
    const engine::TextureId texture = device().createTexture(half);
    // Multiply scales the picture by the grey's half: 200, 100, 50 become 100, 50, 25. With
    // vertices of alpha 0x80 the same picture mixes with the grey instead: 100 + 64 = 164 in red.
    const engine::TextureId white = device().createTexture(filled(4, 4, {200, 100, 50, 255}));
    struct Row {
        Shader shader;
        engine::TextureId texture;
        glm::ivec4 wanted;
        std::uint32_t colour = kWhite;
    };
    // Each over mid grey (128, 128, 128). An opaque picture is drawn as it is, unless its vertices are see-through.
    const Row rows[] = {
        {Shader::Alpha, texture, {191, 64, 64, 255}},  {Shader::Additive, texture, {255, 128, 128, 255}},
        {Shader::Multiply, white, {100, 50, 25, 255}}, {Shader::Gray, white, {122, 122, 122, 255}},
        {Shader::Alpha, white, {200, 100, 50, 255}},   {Shader::Alpha, white, {164, 114, 89, 255}, 0x80ffffffU},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // The grey square goes into the terrain layer to lie under the picture. Each case has a
        // column 100 pixels wide, with the picture inset by 25 and read at its centre.
        addRect(list, {i * 100.0F, 0, 100, 100}, 0xff808080U, 0, Shader::Alpha, {0, engine::SortingLayer::Terrain});
        addRect(list, {i * 100.0F + 25, 25, 50, 50}, rows[i].colour, rows[i].texture, rows[i].shader);
    }
    draw(list);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const glm::ivec4 seen = pixel({static_cast<int>(i) * 100 + 50, 670});
        EXPECT_TRUE(near(seen, rows[i].wanted))
            << engine::shaderName(rows[i].shader) << ": " << seen.r << " " << seen.g << " " << seen.b;
    }
}

TEST_F(GraphicsDeviceTest, GreysEachPixelOfAPictureWhereItStands) {
    Image picture = filled(2, 2, {255, 0, 0, 255});
    // Pixels take four bytes each, row by row from the top, so the second row of this 2 by 2
    // picture starts at byte 8; bytes 8 and 12 are red, 10 and 14 blue.
    picture.rgba[8] = 0; // the bottom row blue
    picture.rgba[10] = 255;
    picture.rgba[12] = 0;
    picture.rgba[14] = 255;
    DrawList list;
    addRect(list, {0, 0, 200, 200}, kWhite, device().createTexture(picture), Shader::Gray);
    draw(list);
    // The channels are weighted by brightness: full red gives 76 and full blue 28, where a plain
    // average would give 85 for both.
    EXPECT_TRUE(near(pixel({100, 670}), {76, 76, 76, 255})); // the red at the top
    EXPECT_TRUE(near(pixel({100, 570}), {28, 28, 28, 255}));
}

/// A texture drawn into keeps what was drawn on it, top left up, and drawing into it leaves the frame as it was; the
/// frame then shows it as any other picture.
TEST_F(GraphicsDeviceTest, ATextureDrawnIntoShowsItsDrawingOnTheFrame) {
    const engine::TextureId target = device().createTarget({100, 50});
    ASSERT_NE(target, 0U);
    DrawList frameList;
    // Green over the whole frame makes any stray drawing from the texture pass visible.
    addRect(frameList, {0, 0, 1280, 720}, kGreen);
    draw(frameList);
    DrawList onTarget;
    addRect(onTarget, {0, 0, 100, 10}, kRed); // its top rows
    // drawInto is called on the device directly, past the helper that sorts, so the list is sorted
    // here.
    onTarget.sort();
    device().drawInto(target, onTarget, Color{0, 0, 1, 1});
    EXPECT_EQ(pixel({640, 360}), glm::ivec4(0, 255, 0, 255)) << "the frame is as it was";

    DrawList shown;
    addRect(shown, {200, 100, 200, 100}, kWhite, target);
    draw(shown);
    // Shown at twice its size from (200, 100) from the top left: red in its top 20 rows, blue below.
    EXPECT_TRUE(near(pixel({300, 720 - 105}), {255, 0, 0, 255}));
    // Row 170 from the top is 70 into the picture, which at twice its size is row 35 of the
    // texture, well below the red.
    EXPECT_TRUE(near(pixel({300, 720 - 170}), {0, 0, 255, 255}));
    // The second draw starts a frame of its own, so the green of the first is gone.
    EXPECT_EQ(pixel({100, 720 - 150}), glm::ivec4(0, 0, 0, 255)) << "outside it, the frame's background";
    device().destroyTexture(target);
}

TEST_F(GraphicsDeviceTest, BatchesRunsOfTheSameTextureShaderAndClip) {
    DrawList list;
    const engine::TextureId texture = device().createTexture(filled(2, 2, {255, 255, 255, 255}));
    for (int i = 0; i < 10; ++i) {
        addRect(list, {i * 10.0F, 0, 8, 8}, kRed, texture);
    }
    addRect(list, {0, 20, 8, 8}, kGreen, texture, Shader::Additive);
    addRect(list, {0, 40, 8, 8}, kGreen, texture, Shader::Additive, {}, {0, 40, 4, 8});
    addRect(list, {0, 60, 8, 8}, kGreen);
    draw(list);
    // The ten red quads make one batch. The change of shader, then the clip, then the lack of a
    // texture each start another.
    EXPECT_EQ(device().batchesDrawn(), 4);
}

TEST_F(GraphicsDeviceTest, EdgesBlendTowardTheShapesOwnColourNotBlack) {
    // White on the left, nothing on the right, as a decoder gives it: the clear pixels are black.
    Image edge{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}};
    const engine::TextureId texture = device().createTexture(edge);
    DrawList list;
    // Two pixels stretched over 200 put x = 100 midway between their centres, where filtering
    // mixes them half and half.
    addRect(list, {0, 0, 200, 20}, kWhite, texture);
    draw(list, Color{0, 0, 1, 1});
    // Halfway across, half white over blue; never darker than that.
    const glm::ivec4 middle = pixel({100, 710});
    // Mixing colours without regard to alpha would halve the white to 128 and then halve it again
    // in blending, leaving 64 in red and green instead of 128.
    EXPECT_TRUE(near(middle, {128, 128, 255, 255}, 12)) << middle.r << " " << middle.g << " " << middle.b;
}

TEST_F(GraphicsDeviceTest, TexturePositionsJustPastTheEdgeStillDraw) {
    const engine::TextureId texture = device().createTexture(filled(2, 2, {255, 0, 0, 255}));
    DrawList list;
    // Positions a millionth outside 0 to 1, as rounding can leave them, must neither drop the quad
    // nor let the background in at its edge.
    const Vertex corners[4] = {{{0, 0}, {-1e-6F, 0}, kWhite},
                               {{50, 0}, {1.000001F, 0}, kWhite},
                               {{50, 50}, {1.000001F, 1}, kWhite},
                               {{0, 50}, {0, 1}, kWhite}};
    list.addQuad({}, texture, Shader::Alpha, corners);
    draw(list);
    EXPECT_EQ(pixel({25, 695}), glm::ivec4(255, 0, 0, 255));
}

TEST_F(GraphicsDeviceTest, ClipsToThePiecesRectangle) {
    DrawList list;
    // The clip is a corner and a size, counted from the top left: it leaves columns and rows 10 to
    // 29. The points read are at (15, 14), inside, then (40, 14) to the right of it and (15, 39)
    // below it.
    addRect(list, {0, 0, 100, 100}, kRed, 0, Shader::Alpha, {}, {10, 10, 20, 20});
    draw(list);
    EXPECT_EQ(pixel({15, 705}), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(pixel({40, 705}), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(pixel({15, 680}), glm::ivec4(0, 0, 0, 255));
}

TEST_F(GraphicsDeviceTest, RasterisesDrawingsStretchedToTheSizeAsked) {
    const char* const svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">
        <rect x="0" y="0" width="5" height="20" fill="#f00"/></svg>)";
    // The 10 by 20 view is stretched by 4 across and by one half down, so the red half fills
    // columns 0 to 19. If the proportions were kept, the drawing would be 5 pixels wide and could
    // not reach both points as checked.
    const Image image = device().rasteriseSvg(svg, 40, 10);
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 10);
    EXPECT_EQ(pixelIn(image, {5, 5}), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(pixelIn(image, {35, 5}).a, 0);
    // Text that cannot be parsed gives an empty image, not an exception.
    EXPECT_TRUE(device().rasteriseSvg("<svg", 10, 10).empty());
    EXPECT_TRUE(device().rasteriseSvg("not a drawing", 10, 10).empty());
}

TEST_F(GraphicsDeviceTest, DecodesWhatItSavedAndNothingFromDamagedBytes) {
    const TempFolder folder;
    const Image written = filled(3, 2, {10, 20, 30, 255});
    platform::savePng(written, folder / "three.png");
    const auto bytes = engine::files::read(folder / "three.png");
    ASSERT_TRUE(bytes);
    const Image read = device().decodeImage(std::as_bytes(std::span(bytes->data(), bytes->size())));
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.rgba, written.rgba);
    // A PNG's signature and header chunk take 33 bytes, so 30 bytes end inside the header.
    const std::string damaged = bytes->substr(0, 30);
    EXPECT_TRUE(device().decodeImage(std::as_bytes(std::span(damaged.data(), damaged.size()))).empty());
}

// A plain TEST, since the fixture of the others needs the very window that cannot open here.
TEST(WindowTest, WithoutADisplaySaysSoAndGivesNoWindow) {
    setenv("SDL_VIDEODRIVER", "nonexistent", 1);
    testing::internal::CaptureStderr();
    // The caller learns of the failure from the null result, the user from the text on the error
    // stream.
    EXPECT_EQ(platform::openWindowOrExplain({}), nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("needs a display"));
}

} // namespace
} // namespace kelvarra::test
