/*
 * Asks SdlFonts for one letter at ever new sizes and checks that the number of open faces stays
 * within kMostFaces. Glyphs taken at the start are compared with the same ones at the end, so
 * closing and reopening a face must not change what it draws.
 */
#include "platform/sdl/SdlFonts.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace kelvarra::test {
namespace {

using FontDeviceTest = EngineTest;

bool sameGlyph(const engine::Glyph& left, const engine::Glyph& right) {
    return left.image.width == right.image.width && left.image.height == right.image.height &&
           left.image.rgba == right.image.rgba && left.offset == right.offset && left.advance == right.advance;
}

TEST_F(FontDeviceTest, TextAtEverNewSizesKeepsFewFacesOpenAndAReopenedFaceDrawsAsBefore) {
    platform::SdlFonts fonts;
    const engine::Glyph first = fonts.glyph(U'W', 20, true);
    const engine::Glyph kept = fonts.glyph(U'W', 21, false);
    // Three times as many new sizes as may be open force faces to close on the way, while size 21
    // is asked for in each round.
    for (int size = 22; size < 22 + 3 * static_cast<int>(platform::SdlFonts::kMostFaces); ++size) {
        EXPECT_FALSE(fonts.glyph(U'W', size, size % 2 == 0).image.empty()) << size;
        // One size in constant use, as a label that stays on the screen.
        fonts.glyph(U'W', 21, false);
        EXPECT_LE(fonts.openFaces(), platform::SdlFonts::kMostFaces) << size;
    }
    EXPECT_TRUE(sameGlyph(fonts.glyph(U'W', 20, true), first)) << "opened again, bold";
    EXPECT_TRUE(sameGlyph(fonts.glyph(U'W', 21, false), kept));
    // Bold and regular at one size must not share a face; the bold W is wider.
    EXPECT_GT(fonts.glyph(U'W', 20, true).image.width, fonts.glyph(U'W', 20, false).image.width);
}

} // namespace
} // namespace kelvarra::test
