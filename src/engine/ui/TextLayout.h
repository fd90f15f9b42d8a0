#pragma once

#include "engine/render/Color.h"
#include "engine/ui/Glyphs.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace kelvarra::engine {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// How a text is set. Sizes are pixels.
struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// Makes the size smaller, a pixel at a time, until the text fits its box.
    bool shrinkToFit = false;
    float lineSpacing = 1;
    /// Reads `<color=#rrggbb>` or a named colour such as `<color=green>`, `</color>`, `<b>` and `</b>`; any other
    /// text in angle brackets stays text.
    bool richText = true;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// One character of the rich text, with the look its tags give it.
struct StyledCharacter {
    char32_t character = 0;
    Color color;
    bool bold = false;
};

/// A glyph at its place: its top left in pixels from the box's top left, y down, on whole pixels.
struct PlacedGlyph {
    const AtlasGlyph* glyph = nullptr;
    glm::vec2 position{};
    Color color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    /// Of the ink's box: the widest line, and from the first line's ascent to the last line's descent.
    glm::vec2 size{};
    /// The size it was set at, smaller than asked when it had to shrink.
    int pixelSize = 0;
};

/// Reads UTF-8; a broken sequence stands as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t character);
/// Removes the last character, which may take several bytes.
void popUtf8(std::string& text);

std::vector<StyledCharacter> parseRichText(std::string_view text, const TextStyle& style);

/// The pixel size at which to draw glyphs for text shown `shown` pixels high: that size itself, rounded, up to 16;
/// above that the next step of a ladder a quarter of an octave apart (19, 23, 27, 32, 38 and so on), so that text
/// whose size moves (a tween, the camera's zoom) reuses a few sizes' glyphs, drawn at most a fifth larger than shown.
int steppedPixelSize(float shown);

/// Sets `text` in a box of `box` pixels: wraps at spaces and between Chinese characters when asked (and always at
/// "\n"), aligns each line and the block. A text wider or taller than its box overflows it, unless it may shrink.
TextLayout layoutText(Glyphs& glyphs, std::string_view text, const TextStyle& style, glm::vec2 box);

} // namespace kelvarra::engine
