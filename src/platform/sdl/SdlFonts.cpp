/*
 * Turns characters into RGBA pictures and font measures through SDL_ttf. Metrics, glyphs and
 * kerning each begin by asking `face` for a font, which comes from a map keyed by size and weight
 * or is opened on the spot. A glyph is then rendered, converted to RGBA, trimmed to its ink and
 * returned with its offset from the pen. One failure flag, set when the library or the font file
 * does not open, sends later requests to fallback values.
 */
#include "platform/sdl/SdlFonts.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

namespace kelvarra::platform {
namespace {

// Lets a unique_ptr own a surface, so that the early returns in `glyph` free what was made before
// them.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// The smallest rectangle that holds every pixel with some alpha; empty when there is none.
SDL_Rect inkBounds(const SDL_Surface& surface) {
    // The bounds start inside out, so the first inked pixel sets all four; `right` still at -1 at
    // the end means no ink was found. Ink in columns 3 to 7 gives a width of 7 - 3 + 1 = 5.
    int left = surface.w;
    int top = surface.h;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            // Alpha is the fourth byte only in RGBA32, so the surface must be converted to that
            // format first.
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

engine::Image copyOut(const SDL_Surface& surface, const SDL_Rect& area) {
    engine::Image image{area.w, area.h, std::vector<std::uint8_t>(static_cast<std::size_t>(area.w) * area.h * 4)};
    for (int y = 0; y < area.h; ++y) {
        // Surface rows are `pitch` bytes apart, which may be more than four per pixel, while the
        // image's rows are packed. `area` must lie within the surface, as nothing here checks it.
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) +
                          static_cast<std::ptrdiff_t>(y + area.y) * surface.pitch +
                          static_cast<std::ptrdiff_t>(area.x) * 4;
        std::copy_n(row, static_cast<std::size_t>(area.w) * 4,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * area.w * 4);
    }
    return image;
}

} // namespace

SdlFonts::SdlFonts(std::string path) : m_path(std::move(path)) {
    if (TTF_Init() != 0) {
        engine::log::error(std::string("the font library did not start: ") + TTF_GetError());
        m_failed = true;
    }
}

SdlFonts::~SdlFonts() {
    // Fonts have to be closed while the library is still running, so this comes before `TTF_Quit`.
    for (const auto& [key, face] : m_faces) {
        TTF_CloseFont(face.font);
    }
    if (TTF_WasInit() != 0) {
        TTF_Quit();
    }
}

_TTF_Font* SdlFonts::face(int pixelSize, bool bold) {
    // Clamping before the key is built makes sizes 600 and 512 share one face. The pointer
    // returned belongs to the map and may be closed by a later call, so callers use it at once and
    // do not keep it.
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (m_failed) {
        return nullptr;
    }
    const auto key = std::pair(pixelSize, bold);
    if (const auto found = m_faces.find(key); found != m_faces.end()) {
        found->second.used = ++m_calls;
        return found->second.font;
    }
    // Room is made before the new face is opened, so the count does not pass `kMostFaces` even for
    // a moment.
    if (m_faces.size() >= kMostFaces) {
        closeLeastRecentlyUsed();
    }
    TTF_Font* const font = TTF_OpenFontIndex(m_path.c_str(), pixelSize, 0);
    if (font == nullptr) {
        engine::log::error("the font " + m_path + " is missing or damaged: text shows empty (" + TTF_GetError() + ")");
        m_failed = true;
        return nullptr;
    }
    // Light hinting keeps the shapes true while it still lines stems up with pixels.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
    if (bold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    m_faces.emplace(key, Face{font, ++m_calls});
    return font;
}

void SdlFonts::closeLeastRecentlyUsed() {
    // `used` comes from a counter that rises with each request served, so the smallest value is
    // the face left alone longest. The map must not be empty here.
    const auto oldest = std::ranges::min_element(m_faces, {}, [](const auto& entry) { return entry.second.used; });
    TTF_CloseFont(oldest->second.font);
    m_faces.erase(oldest);
}

engine::FontMetrics SdlFonts::metrics(int pixelSize) {
    TTF_Font* const font = face(pixelSize, false);
    if (font == nullptr) {
        const auto size = static_cast<float>(pixelSize);
        return {size * 0.8F, size * 0.2F, size * 1.2F};
    }
    // SDL_ttf gives the descent as a negative number below the baseline; it is negated to a
    // positive distance.
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

engine::Glyph SdlFonts::glyph(char32_t character, int pixelSize, bool bold) {
    TTF_Font* const font = face(pixelSize, bold);
    engine::Glyph glyph;
    // Half the size stays as the advance when the font lacks the character or its metrics cannot
    // be had.
    glyph.advance = static_cast<float>(pixelSize) * 0.5F;
    if (font == nullptr || TTF_GlyphIsProvided32(font, character) == 0) {
        return glyph;
    }
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        glyph.advance = static_cast<float>(advance);
    }
    // Drawn in full white, so the glyph's shape is carried by alpha alone, which is what
    // `inkBounds` looks at.
    const Surface rendered(TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}));
    if (!rendered) {
        return glyph;
    }
    const Surface pixels(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!pixels) {
        return glyph;
    }
    const SDL_Rect ink = inkBounds(*pixels);
    if (ink.w == 0) {
        return glyph; // a space
    }
    // The surface has the pen on its left edge, moved right by any overhang to the left, and the baseline at the
    // ascent from its top.
    const int penX = std::max(0, -minX);
    glyph.image = copyOut(*pixels, ink);
    // With `minX` -2 the pen is at column 2, so ink from column 0 gets x offset -2. With ascent
    // 20, ink from row 6 gets y offset -14: negative is above the baseline.
    glyph.offset = {ink.x - penX, ink.y - TTF_FontAscent(font)};
    return glyph;
}

float SdlFonts::kerning(char32_t left, char32_t right, int pixelSize) {
    // Pairs are measured on the regular face whatever the weight of the text.
    TTF_Font* const font = face(pixelSize, false);
    return font == nullptr ? 0.0F : static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right));
}

} // namespace kelvarra::platform
