/*
 * Checks text from bytes to pixels: decoding UTF-8, reading tags, laying out lines, and keeping
 * glyphs on atlas pages. Most tests use a font of plain boxes, so positions can be worked out by
 * hand, and a graphics device that stores its textures for inspection. A layout holds pointers to
 * atlas glyphs, and adding it to a draw list brings the pages it needs to the device. Frames
 * matter because old pages are let go between them. The last tests use the real font, a missing
 * one and none at all.
 */
#include "FakeDevices.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/reflect/Json.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/TextDraw.h"
#include "engine/ui/TextLayout.h"
#include "engine/world/World.h"
#include "platform/sdl/SdlFonts.h"
#include "support/EngineTest.h"

#include <glm/common.hpp>

namespace kelvarra::engine {
namespace {

using testing::ElementsAre;

/// At 20 pixels the box font advances 10 a character, draws 8 × 12 boxes, rises 16 and steps 25 a line.
class TextTest : public test::EngineTest {
protected:
    // The size is forced to 20 whatever the style says, so the numbers above hold. Tests that need
    // other sizes call layoutText themselves.
    TextLayout set(std::string_view text, glm::vec2 box, TextStyle style = {}) {
        style.pixelSize = 20;
        return layoutText(m_glyphs, text, style, box);
    }
    static std::vector<float> xs(const TextLayout& layout) {
        std::vector<float> found;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            found.push_back(glyph.position.x);
        }
        return found;
    }

    // Members are initialised in the order they are declared, so the font is provided before the
    // glyph service is fetched. The engine is given the shared pointer; this reference is kept to
    // read how many glyphs were drawn.
    test::BoxFont& m_font =
        static_cast<test::BoxFont&>(m_engine.provide<FontDevice>(std::make_shared<test::BoxFont>()));
    Glyphs& m_glyphs = m_engine.service<Glyphs>();
};

TEST_F(TextTest, LinesAlignInTheirBox) {
    struct Case {
        TextAlign align;
        VerticalAlign vertical;
        float firstX;
        float y;
    };
    for (const Case& c :
         {Case{TextAlign::Left, VerticalAlign::Top, 0, 4}, Case{TextAlign::Center, VerticalAlign::Middle, 25, 44},
          Case{TextAlign::Right, VerticalAlign::Bottom, 50, 84}}) {
        TextStyle style;
        style.align = c.align;
        style.verticalAlign = c.vertical;
        const TextLayout layout = set("ab cd", {100, 100}, style);
        // The space takes its 10 units but places no glyph, so the positions jump from 10 to 30.
        EXPECT_THAT(xs(layout), ElementsAre(c.firstX, c.firstX + 10, c.firstX + 30, c.firstX + 40));
        EXPECT_EQ(layout.glyphs.front().position.y, c.y);
        EXPECT_EQ(layout.size, glm::vec2(50, 20));
    }
}

TEST_F(TextTest, WrapsAtSpacesBetweenChineseCharactersAndInsideTooLongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<float> lineWidths;
    };
    // Every character advances 10. In the first case "aaa bbb" is 70 and fits in 75, while " ccc"
    // would make 110. Spaces at a break count for neither line, so the second case gives 30 and
    // 30. A word too long for any line is cut where it reaches the width: three characters in 35.
    // In the case with the full stop, the character before it moves down too, which leaves 10 and
    // then 20.
    const Case cases[] = {
        {"aaa bbb ccc", 75, {70, 30}},
        {"aaa   bbb", 45, {30, 30}},
        {"abcdefghij", 35, {30, 30, 30, 10}},
        {"\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c", 25, {20, 20}}, // four characters, two a line
        {"\xe4\xbd\xa0\xe5\xa5\xbd\xe3\x80\x82", 25, {10, 20}},             // a full stop does not begin a line
        {"ab\xe4\xbd\xa0\xe5\xa5\xbd", 35, {30, 10}},                       // a word may end before a Chinese one
        {"a\nb", 1000, {10, 10}},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.wrap = true;
        style.align = TextAlign::Left;
        const TextLayout layout = set(c.text, {c.width, 500}, style);
        EXPECT_EQ(layout.lineWidths, c.lineWidths) << c.text;
    }
    TextStyle style;
    style.wrap = true;
    style.align = TextAlign::Left;
    style.verticalAlign = VerticalAlign::Top;
    // The spacing multiplies the step of 25, so the second line stands 50 below the first. The
    // height is one line of 20 plus that step.
    style.lineSpacing = 2;
    const TextLayout twoLines = set("aaa bbb", {35, 500}, style);
    ASSERT_EQ(twoLines.glyphs.size(), 6U);
    // Glyph 3 is the first "b", because the space left no glyph.
    EXPECT_EQ(twoLines.glyphs[3].position, glm::vec2(0, 4 + 50));
    EXPECT_EQ(twoLines.size.y, 20 + 50);
}

TEST_F(TextTest, KernsAndShrinksToFit) {
    TextStyle left;
    left.align = TextAlign::Left;
    // The V would stand at 10, and the kerning of -2 pulls it to 8.
    EXPECT_THAT(xs(set("AV", {100, 100}, left)), ElementsAre(0, 8));

    TextStyle shrinking;
    shrinking.shrinkToFit = true;
    // At 20 pixels the ten characters need 100. At 10 pixels each advances 5, which fills 50
    // exactly; at 11 the advance rounds up to 6 and needs 60, so 10 is the largest size that fits.
    const TextLayout layout = set("abcdefghij", {50, 100}, shrinking);
    EXPECT_EQ(layout.pixelSize, 10);
    EXPECT_LE(layout.size.x, 50);
    EXPECT_EQ(set("abcdefghij", {50, 100}).pixelSize, 20); // without shrinking it overflows
}

TEST_F(TextTest, ReadsColourAndBoldTagsAndLeavesOtherTextAlone) {
    TextStyle style;
    // A half-transparent style shows that a colour tag replaces red, green and blue but keeps the
    // style's alpha.
    style.color = Color{1, 1, 1, 0.5F};
    const std::vector<StyledCharacter> characters =
        parseRichText("<color=#ff0000>r<b>b</b></color>w<color=lime>g</color><i><color=bad>", style);
    std::u32string text;
    for (const StyledCharacter& c : characters) {
        text.push_back(c.character);
    }
    // An unknown tag and a colour that cannot be read remain as visible characters; tags that are
    // understood leave none.
    EXPECT_EQ(text, U"rbwg<i><color=bad>");
    EXPECT_EQ(characters[0].color, (Color{1, 0, 0, 0.5F}));
    EXPECT_FALSE(characters[0].bold);
    EXPECT_TRUE(characters[1].bold);
    EXPECT_EQ(characters[1].color, (Color{1, 0, 0, 0.5F}));
    EXPECT_EQ(characters[2].color, style.color);
    EXPECT_FALSE(characters[2].bold);
    EXPECT_EQ(characters[3].color, (Color{0, 1, 0, 0.5F}));
    style.richText = false;
    // With rich text off the tags are plain characters: 3 + 1 + 4 = 8.
    EXPECT_EQ(parseRichText("<b>x</b>", style).size(), 8U);
}

TEST_F(TextTest, DecodesUtf8AndReplacesWhatIsBroken) {
    // 0xff can begin no character, so it becomes one U+FFFD and decoding goes on with the next
    // byte. The final 0xe4 begins a character of three bytes that is cut off, and gives one more.
    // The literal is split because "\xffb" would be read as one longer hex escape.
    EXPECT_EQ(decodeUtf8("a\xe4\xbd\xa0\xff"
                         "b\xe4"),
              std::u32string({U'a', 0x4F60, 0xFFFD, U'b', 0xFFFD}));
    EXPECT_EQ(encodeUtf8(0x4F60), "\xe4\xbd\xa0");
    EXPECT_EQ(encodeUtf8(0x1F600), "\xf0\x9f\x98\x80");
    std::string typed = "a\xe4\xbd\xa0";
    // One call removes a whole character, here three bytes. The last of the calls below finds the
    // string empty and leaves it so.
    popUtf8(typed);
    EXPECT_EQ(typed, "a");
    popUtf8(typed);
    popUtf8(typed);
    EXPECT_EQ(typed, "");
}

TEST_F(TextTest, ASteadyFrameMakesNoTextureAndOldPagesGoTheFrameAfter) {
    auto graphics = std::make_shared<test::FakeGraphics>();
    m_engine.provide<GraphicsDevice>(graphics);
    DrawList list;
    const auto drawText = [&](std::string_view text) {
        // The frame runs first, so that each call draws in a frame of its own and pages left from
        // an earlier one can go.
        runFrames();
        list.clear();
        addText(list, m_glyphs, {}, Shader::Alpha, set(text, {500, 100}), {}, {});
    };
    drawText("hello");
    const int drawnOnce = m_font.drawn;
    EXPECT_EQ(graphics->made, 1);
    drawText("hello");
    drawText("hello");
    EXPECT_EQ(graphics->made, 1);
    EXPECT_EQ(m_font.drawn, drawnOnce);
    ASSERT_EQ(list.pieces().size(), 1U);
    // Five glyphs, each of two triangles with three indices; that they share one piece means they
    // share one page.
    EXPECT_EQ(list.pieces()[0].indexCount, 5U * 6);

    drawText("hello world");
    // w, r and d are new, so the page's texture is made again with them on it. A list drawn this
    // frame may still name the old texture, which is why it lasts until the next.
    EXPECT_EQ(graphics->made, 2);
    EXPECT_EQ(graphics->textures.size(), 2U); // the old page still serves this frame's list
    drawText("hello world");
    EXPECT_EQ(graphics->textures.size(), 1U);
}

TEST_F(TextTest, ManyCharactersSpillOntoMorePagesAndEachLandsOnItsOwnPixels) {
    auto graphics = std::make_shared<test::FakeGraphics>();
    m_engine.provide<GraphicsDevice>(graphics);
    std::string text;
    // 2500 different characters are far more than the small first page holds.
    for (char32_t c = 0x4E00; c < 0x4E00 + 2500; ++c) {
        text += encodeUtf8(c);
    }
    DrawList list;
    const TextLayout layout = set(text, {1e6F, 100});
    // The pages have to reach the device before the loop below reads their pixels.
    addText(list, m_glyphs, {}, Shader::Alpha, layout, {}, {});
    EXPECT_EQ(list.pieces().size(), 2U); // a small first page, then a large one
    EXPECT_EQ(graphics->textures.size(), 2U);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const AtlasGlyph& glyph = *placed.glyph;
        const Image& page = graphics->textures.at(m_glyphs.texture(glyph.page));
        // The box font's glyphs are white through and through, with clear pixels round them.
        const glm::ivec2 corner = glm::ivec2(glm::round(glyph.uvMin * static_cast<float>(page.width)));
        const auto alphaAt = [&](int x, int y) {
            return page.rgba[(static_cast<std::size_t>(y) * page.width + x) * 4 + 3];
        };
        ASSERT_EQ(alphaAt(corner.x, corner.y), 255);
        ASSERT_EQ(alphaAt(corner.x + glyph.size.x - 1, corner.y + glyph.size.y - 1), 255);
        // The column just right of a glyph must be clear, or a neighbour would bleed into it when
        // the texture is filtered.
        ASSERT_EQ(alphaAt(corner.x + glyph.size.x, corner.y), 0);
        ASSERT_LE(glyph.uvMax.x, 1);
        ASSERT_LE(glyph.uvMax.y, 1);
    }
}

TEST_F(TextTest, TextAtEverNewSizesKeepsThePagesBoundedAndWhatIsShownWhole) {
    auto graphics = std::make_shared<test::FakeGraphics>();
    m_engine.provide<GraphicsDevice>(graphics);
    // The size varies here, so the helper that forces 20 pixels will not do.
    const auto layOut = [&](int pixelSize) {
        TextStyle style;
        style.pixelSize = pixelSize;
        return layoutText(m_glyphs, "AB", style, {1000, 1000});
    };
    // The steady text is laid out again only when glyphs have gone, as the interface's texts do.
    TextLayout steady = layOut(20);
    std::uint64_t steadyGeneration = m_glyphs.generation();
    DrawList list;
    for (int frame = 0; frame < 24; ++frame) {
        runFrames();
        list.clear();
        // The layout points at glyphs that may have been dropped with their page. A changed
        // generation says so, and the text must be laid out again before it is added to the list.
        if (steadyGeneration != m_glyphs.generation()) {
            steady = layOut(20);
            steadyGeneration = m_glyphs.generation();
        }
        addText(list, m_glyphs, {}, Shader::Alpha, steady, {}, {});
        // From 64 pixels on, each size takes a page of the largest side.
        addText(list, m_glyphs, {}, Shader::Alpha, layOut(64 + frame), {}, {});
        // The bound is checked in each frame, after both texts are added, and not just at the end.
        ASSERT_LE(m_glyphs.pagePixels(), Glyphs::kPixelBudget);
    }
    EXPECT_GT(m_glyphs.generation(), 0U);
    EXPECT_LE(graphics->textures.size(), 6U);
    // After all the pages that came and went, the steady text must still point at inked pixels of
    // a texture that exists.
    for (const PlacedGlyph& placed : steady.glyphs) {
        const Image& page = graphics->textures.at(m_glyphs.texture(placed.glyph->page));
        const glm::ivec2 corner = glm::ivec2(glm::round(placed.glyph->uvMin * static_cast<float>(page.width)));
        EXPECT_EQ(page.rgba[(static_cast<std::size_t>(corner.y) * page.width + corner.x) * 4 + 3], 255);
    }
    const int drawn = m_font.drawn;
    layOut(64);
    // Size 64 was last used in the first of the 24 frames and has been dropped since, so A and B
    // are both drawn again.
    EXPECT_EQ(m_font.drawn, drawn + 2); // a size that went is drawn again
}

TEST_F(TextTest, ASceneLoadedAloneStartsWithNoGlyphsButThoseItDraws) {
    auto graphics = std::make_shared<test::FakeGraphics>();
    m_engine.provide<GraphicsDevice>(graphics);
    const auto draw = [&](std::initializer_list<std::pair<std::string_view, int>> texts) {
        DrawList list;
        for (const auto& [text, pixelSize] : texts) {
            TextStyle style;
            style.pixelSize = pixelSize;
            addText(list, m_glyphs, {}, Shader::Alpha, layoutText(m_glyphs, text, style, {1000, 1000}), {}, {});
        }
    };
    const auto loadScene = [&](const char* name, SceneMode mode) {
        const auto scene = std::make_shared<SceneAsset>(parseJson(R"({"objects": []})"));
        scene->setName(name);
        world().loadScene(scene, mode);
    };
    // A battle's texts at 40 and 60 pixels, and at the interface's 20 some that the main screen does not show.
    for (int frame = 0; frame < 3; ++frame) {
        runFrames();
        draw({{"AB", 20}, {"CDEFG", 20}, {"AB", 40}, {"AB", 60}});
    }
    // One page for each size: 20, 40 and 60.
    ASSERT_EQ(graphics->textures.size(), 3U);
    // A scene beside it lets nothing go.
    loadScene("Beside", SceneMode::Additive);
    runFrames(3);
    // Nothing was drawn in those three frames, yet all three sizes stay: going unused for a while
    // is not what clears them here.
    EXPECT_EQ(m_glyphs.sizeCount(), 3U);
    // The main screen alone, loaded at the end of the next frame: from its first frame on, only its own glyphs are
    // drawn and kept, and the old pages' textures go a frame later.
    loadScene("Main", SceneMode::Single);
    runFrames(2);
    const int drawn = m_font.drawn;
    draw({{"AB", 20}});
    // A and B at 20 pixels were on a page before, but the new scene started empty, so both are
    // drawn again.
    EXPECT_EQ(m_font.drawn, drawn + 2);
    runFrames();
    draw({{"AB", 20}});
    EXPECT_EQ(m_glyphs.sizeCount(), 1U);
    EXPECT_EQ(graphics->textures.size(), 1U);
    EXPECT_EQ(m_font.drawn, drawn + 2) << "what the new scene drew stays";
    draw({{"C", 20}, {"A", 40}});
    // C at 20 and A at 40 were both drawn before the main scene came, and each has to be drawn
    // anew: two more, four in all.
    EXPECT_EQ(m_font.drawn, drawn + 4) << "a glyph that went is drawn again when asked for";
}

TEST_F(TextTest, OutlineAndShadowDrawBeneathTheGlyphs) {
    auto graphics = std::make_shared<test::FakeGraphics>();
    m_engine.provide<GraphicsDevice>(graphics);
    DrawList list;
    TextEffects effects;
    effects.outline = 2;
    effects.outlineColor = Color{0, 0, 1, 1};
    effects.shadow = {3, 3};
    addText(list, m_glyphs, {}, Shader::Alpha, set("a", {100, 100}), {}, effects);
    ASSERT_EQ(list.pieces().size(), 3U);
    EXPECT_EQ(list.pieces()[0].indexCount, 6U);     // the shadow
    // The ring is eight copies of the glyph, each a quad of six indices.
    EXPECT_EQ(list.pieces()[1].indexCount, 8U * 6); // the ring of the outline
    // Pieces are drawn in list order, so the glyph comes last to lie on top. The shadow owns
    // vertices 0 to 3, which makes vertex 4 the first of the outline.
    EXPECT_EQ(list.vertices().back().color, Color::white().packed());
    EXPECT_EQ(list.vertices()[4].color, (Color{0, 0, 1, 1}).packed());
}

/// The real font of the game.
class SystemFontTest : public test::EngineTest {};

TEST_F(SystemFontTest, DrawsLatinAndChineseGlyphsOnTheBaseline) {
    platform::SdlFonts fonts;
    const Glyph chinese = fonts.glyph(0x4F60, 32, false);
    EXPECT_FALSE(chinese.image.empty());
    // A Chinese character fills about a whole em, so its advance is near the pixel size.
    EXPECT_NEAR(chinese.advance, 32, 2);
    const Glyph capital = fonts.glyph(U'A', 32, false);
    const Glyph low = fonts.glyph(U'g', 32, false);
    // A capital stands on the baseline; a g hangs below it.
    EXPECT_EQ(capital.offset.y + capital.image.height, 0);
    // The offset is the image's top relative to the baseline, with y pointing down, so offset plus
    // height is how far the glyph reaches below it.
    EXPECT_GT(low.offset.y + low.image.height, 4);
    EXPECT_TRUE(fonts.glyph(U' ', 32, false).image.empty());
    EXPECT_GT(fonts.glyph(U' ', 32, false).advance, 0);
    const FontMetrics metrics = fonts.metrics(32);
    EXPECT_GT(metrics.ascent, 20);
    EXPECT_GT(metrics.lineHeight, metrics.ascent);
    EXPECT_GT(fonts.glyph(U'W', 32, true).image.width, fonts.glyph(U'W', 32, false).image.width);
    std::size_t ink = 0;
    // Starts at 3 and steps by 4 to visit the alpha bytes, counting pixels more than half covered.
    for (std::size_t i = 3; i < chinese.image.rgba.size(); i += 4) {
        ink += chinese.image.rgba[i] > 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 40U);
}

TEST_F(SystemFontTest, AMissingFontIsLoggedOnceAndTextKeepsItsRoom) {
    platform::SdlFonts fonts("/nonexistent/font.ttf");
    EXPECT_TRUE(fonts.glyph(U'a', 20, false).image.empty());
    // Without a font a character still advances half its size, so a layout keeps its width though
    // nothing is seen.
    EXPECT_EQ(fonts.glyph(U'b', 20, false).advance, 10);
    EXPECT_EQ(fonts.metrics(20).lineHeight, 24);
    EXPECT_FALSE(fonts.usable());
    // Four calls met the missing font, and the log holds one error.
    EXPECT_EQ(m_log.errors().size(), 1U);
}

TEST_F(SystemFontTest, WithoutAFontDeviceTextIsEmptyAndThatIsLoggedOnce) {
    // No font device is provided in this test, so the layouts come out empty instead of failing.
    Glyphs& glyphs = m_engine.service<Glyphs>();
    EXPECT_TRUE(layoutText(glyphs, "abc", {}, {100, 100}).glyphs.empty());
    EXPECT_TRUE(layoutText(glyphs, "def", {}, {100, 100}).glyphs.empty());
    EXPECT_EQ(m_log.errors().size(), 1U);
}

} // namespace
} // namespace kelvarra::engine
