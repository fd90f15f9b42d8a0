/*
 * Turns UTF-8 text, with optional markup, into glyphs placed in a box. The text is first parsed
 * into characters that each carry a colour and weight; lines are then broken as lists of indices
 * into those characters, so the look of each stays with it wherever it lands. Placing walks the
 * lines with a pen and keeps pointers to the entries of `Glyphs`, which ties a layout to the
 * generation it was made in. When the text must shrink to fit, breaking and placing run again for
 * each smaller size, while the parsed characters are reused.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvarra::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Characters of scripts written without spaces, between any two of which a line may break.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

/// Punctuation that must not begin a line.
bool closesPhrase(char32_t c) {
    static constexpr std::u32string_view kClosing = U"，。、！？；：）》」』】,.!?;:)";
    return kClosing.find(c) != std::u32string_view::npos;
}

using Line = std::vector<std::size_t>;

// Measures and breaks the characters at one pixel size. It holds references to the glyphs and the
// characters, so both must outlive it.
class Setter {
public:
    Setter(Glyphs& glyphs, const std::vector<StyledCharacter>& characters, int pixelSize)
        : m_glyphs(glyphs), m_characters(characters), m_pixelSize(pixelSize) {}

    float advance(std::size_t index) {
        const StyledCharacter& c = m_characters[index];
        // Measuring asks for the glyph itself, so each size that is tried, even one given up
        // later, asks `Glyphs` for its characters.
        return m_glyphs.glyph(c.character, m_pixelSize, c.bold).advance;
    }
    float kerning(std::size_t left, std::size_t right) {
        return m_glyphs.kerning(m_characters[left].character, m_characters[right].character, m_pixelSize);
    }
    float width(const Line& line) {
        float pen = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            pen += (i > 0 ? kerning(line[i - 1], line[i]) : 0.0F) + advance(line[i]);
        }
        return pen;
    }
    // Only U+0020 counts: a tab or a no-break space neither hangs over the edge nor is trimmed.
    bool isSpace(std::size_t index) const { return m_characters[index].character == U' '; }

    /// Greedy breaking: a line ends before the character that would overflow it, at the last place where it may.
    std::vector<Line> breakLines(bool wrap, float boxWidth) {
        // There is at least one line from the start, so `lines.back()` is valid and the line count
        // less one cannot wrap round. A text that ends in a newline has an empty last line, which
        // counts in the height.
        std::vector<Line> lines(1);
        float lineWidth = 0;
        for (std::size_t i = 0; i < m_characters.size(); ++i) {
            const char32_t c = m_characters[i].character;
            if (c == U'\n') {
                lines.emplace_back();
                lineWidth = 0;
                continue;
            }
            Line& line = lines.back();
            const float step = advance(i) + (line.empty() ? 0.0F : kerning(line.back(), i));
            // A space never starts a new line but hangs over the edge, to be trimmed below. An
            // empty line takes any character, so a box narrower than one glyph still gets one on
            // each line.
            if (wrap && !line.empty() && !isSpace(i) && lineWidth + step > boxWidth) {
                // The push may move the lines in memory, so `line` must not be used after it. With
                // a box of 50 and advances of 10, "ab cdef" overflows at "e": "cd" is carried
                // over, and the lines become "ab" and "cdef".
                lines.push_back(carryOver(lines.back(), i));
                lines.back().push_back(i);
                // Measured afresh, since the first carried character no longer has kerning against
                // the one before it.
                lineWidth = width(lines.back());
                continue;
            }
            line.push_back(i);
            lineWidth += step;
        }
        // Trailing spaces go before the widths are measured, or centred and right-aligned lines
        // would sit too far left.
        for (Line& line : lines) {
            while (!line.empty() && isSpace(line.back())) {
                line.pop_back();
            }
        }
        return lines;
    }

private:
    /// Takes from the end of `line` what goes on the next line when `next` does not fit.
    Line carryOver(Line& line, std::size_t next) {
        std::optional<std::size_t> cut;
        // Searches from the end and stops at 1, so a cut leaves at least one character before it.
        for (std::size_t i = line.size(); i-- > 1;) {
            const char32_t here = m_characters[line[i]].character;
            const char32_t before = m_characters[line[i - 1]].character;
            if (before == U' ' || ((breaksAnywhere(here) || breaksAnywhere(before)) && !closesPhrase(here))) {
                cut = i;
                break;
            }
        }
        const char32_t nextCharacter = m_characters[next].character;
        // A break right before `next` carries nothing over. In "你好。" with room for two characters,
        // the full stop may not begin a line, so this is false and 好 moves down with it.
        const bool breakBeforeNext =
            isSpace(line.back()) ||
            ((breaksAnywhere(nextCharacter) || breaksAnywhere(m_characters[line.back()].character)) &&
             !closesPhrase(nextCharacter));
        if (breakBeforeNext || !cut) {
            return {}; // a word longer than the line breaks where it overflows
        }
        Line carried(line.begin() + static_cast<std::ptrdiff_t>(*cut), line.end());
        line.resize(*cut);
        while (!line.empty() && isSpace(line.back())) {
            line.pop_back();
        }
        return carried;
    }

    Glyphs& m_glyphs;
    const std::vector<StyledCharacter>& m_characters;
    int m_pixelSize;
};

TextLayout layoutAt(Glyphs& glyphs, const std::vector<StyledCharacter>& characters, const TextStyle& style,
                    glm::vec2 box, int pixelSize) {
    TextLayout layout;
    layout.pixelSize = pixelSize;
    if (characters.empty()) {
        return layout;
    }
    Setter setter(glyphs, characters, pixelSize);
    const std::vector<Line> lines = setter.breakLines(style.wrap, box.x);
    const FontMetrics metrics = glyphs.metrics(pixelSize);
    const float lineStep = std::round(metrics.lineHeight * style.lineSpacing);
    // With ascent 20, descent 5 and a step of 28, three lines are 25 + 56 = 81 high. The last line
    // adds no spacing beneath it.
    layout.size.y = metrics.ascent + metrics.descent + lineStep * static_cast<float>(lines.size() - 1);
    for (const Line& line : lines) {
        layout.lineWidths.push_back(setter.width(line));
        layout.size.x = std::max(layout.size.x, layout.lineWidths.back());
    }
    const float alignY = style.verticalAlign == VerticalAlign::Top      ? 0.0F
                         : style.verticalAlign == VerticalAlign::Middle ? 0.5F
                                                                        : 1.0F;
    const float alignX = style.align == TextAlign::Left ? 0.0F : style.align == TextAlign::Center ? 0.5F : 1.0F;
    // In a box 100 high, those 81 pixels in the middle start at 9.5, rounded to 10, with baselines
    // at 30, 58 and 86. Text larger than the box gives a negative start and spills over the top,
    // or over both ends when centred.
    const float top = std::round((box.y - layout.size.y) * alignY);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const float baseline = top + metrics.ascent + lineStep * static_cast<float>(row);
        float pen = std::round((box.x - layout.lineWidths[row]) * alignX);
        for (std::size_t i = 0; i < lines[row].size(); ++i) {
            const std::size_t index = lines[row][i];
            const StyledCharacter& c = characters[index];
            pen += i > 0 ? setter.kerning(lines[row][i - 1], index) : 0.0F;
            const AtlasGlyph& glyph = glyphs.glyph(c.character, pixelSize, c.bold);
            // A space has no pixels to draw but still moves the pen below.
            if (glyph.size.x > 0) {
                // Only the drawn position is rounded, while the pen keeps its fraction, so errors
                // do not add up: advances of 7.4 put glyphs at 0, 7 and 15.
                layout.glyphs.push_back(
                    {&glyph, glm::vec2(std::round(pen) + glyph.offset.x, baseline + glyph.offset.y), c.color});
            }
            pen += glyph.advance;
        }
    }
    return layout;
}

// Wrapped text is judged by its height alone, since breaking has already dealt with the width.
// Half a pixel of excess is let pass: 100.4 fits in 100, 100.6 does not.
bool fits(const TextLayout& layout, const TextStyle& style, glm::vec2 box) {
    const bool fitsAcross =
        style.wrap || std::ranges::all_of(layout.lineWidths, [&](float width) { return width <= box.x + 0.5F; });
    return fitsAcross && layout.size.y <= box.y + 0.5F;
}

/// The colours that markup may name instead of giving their digits.
std::optional<Color> namedColor(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
        {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
        {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
        {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
        {"white", "#ffffff"},  {"yellow", "#ffff00"},
    };
    for (const auto& [named, digits] : kNamed) {
        if (named == name) {
            return Color::parse(digits);
        }
    }
    return std::nullopt;
}

/// The bytes of a tag that starts at `at`, or nothing when it is no tag that rich text knows.
std::optional<std::size_t> tagAt(std::string_view text, std::size_t at, const TextStyle& base,
                                 std::vector<Color>& colors, int& boldDepth) {
    // The nearest '>' may belong to a later tag: in "<3 <b>" the first '<' yields "3 <b", which is
    // unknown and stays text, and the caller then finds "<b>" by itself.
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tag = text.substr(at + 1, end - at - 1);
    if (tag == "b") {
        ++boldDepth;
    } else if (tag == "/b") {
        boldDepth = std::max(0, boldDepth - 1);
    } else if (tag == "/color") {
        // The first entry is the style's own colour and must stay, since the caller reads
        // `colors.back()` for every character.
        if (colors.size() > 1) {
            colors.pop_back();
        }
    } else if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        const std::optional<Color> color = value.starts_with('#') ? Color::parse(value) : namedColor(value);
        // A colour that cannot be read leaves the stack as it was, and the tag shows as plain
        // text.
        if (!color) {
            return std::nullopt;
        }
        // Scaled by the style's alpha, not by that of an enclosing tag, so text faded to 0.5 keeps
        // its coloured words at 0.5 too.
        colors.push_back(color->withAlpha(color->a * base.color.a));
    } else {
        return std::nullopt;
    }
    return end - at + 1;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80          ? 1
                           : (lead >> 5U) == 6  ? 2
                           : (lead >> 4U) == 14 ? 3
                           : (lead >> 3U) == 30 ? 4
                                                : 0;
        // A stray continuation byte, or a sequence cut off by the end of the text, gives one
        // replacement character and uses up one byte.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            decoded.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes.
        // For C3 A9 that is 3, then 3 × 64 + 41 = 233, or U+00E9.
        char32_t code = length == 1 ? lead : lead & (0x7FU >> static_cast<unsigned>(length));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next >> 6U) == 2;
            code = code << 6U | (next & 0x3FU);
        }
        decoded.push_back(valid ? code : kReplacement);
        // A bad sequence skips only its lead byte, so that good characters after it survive: E3 41
        // 42 gives a replacement, then "A" and "B".
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return decoded;
}

std::string encodeUtf8(char32_t c) {
    std::string bytes;
    if (c < 0x80) {
        bytes.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        bytes += {static_cast<char>(0xC0 | (c >> 6U)), static_cast<char>(0x80 | (c & 0x3FU))};
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then 6 and 6.
        bytes += {static_cast<char>(0xE0 | (c >> 12U)), static_cast<char>(0x80 | ((c >> 6U) & 0x3FU)),
                  static_cast<char>(0x80 | (c & 0x3FU))};
    } else {
        bytes += {static_cast<char>(0xF0 | (c >> 18U)), static_cast<char>(0x80 | ((c >> 12U) & 0x3FU)),
                  static_cast<char>(0x80 | ((c >> 6U) & 0x3FU)), static_cast<char>(0x80 | (c & 0x3FU))};
    }
    return bytes;
}

// Takes off one code point, not one visible character: a letter with a separate combining accent
// loses the accent first.
void popUtf8(std::string& text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last >> 6U) != 2) {
            return; // the lead byte, or a one-byte character
        }
    }
}

std::vector<StyledCharacter> parseRichText(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors{style.color};
    int boldDepth = 0;
    std::size_t plainStart = 0;
    const auto flush = [&](std::size_t end) {
        for (const char32_t c : decodeUtf8(text.substr(plainStart, end - plainStart))) {
            // Dropped so that "\r\n" breaks a line once, at the newline.
            if (c != U'\r') {
                characters.push_back({c, colors.back(), style.bold || boldDepth > 0});
            }
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<' || !style.richText) {
            continue;
        }
        // What comes before takes the look from before the tag.
        flush(i);
        // Set before the tag is tried, so that an unknown one is kept as text from its '<' on.
        plainStart = i;
        if (const std::optional<std::size_t> length = tagAt(text, i, style, colors, boldDepth)) {
            // Leaves `i` on the '>', which the loop then steps over. In "a<b>c" it goes from 1 to
            // 3, and the next plain run starts at 4.
            i += *length - 1;
            plainStart = i + 1;
        }
    }
    flush(text.size());
    return characters;
}

int steppedPixelSize(float shown) {
    constexpr float kExactUpTo = 16;
    if (shown <= kExactUpTo) {
        return std::max(1, static_cast<int>(std::lround(shown)));
    }
    // The small margin keeps a size on the ladder where it is, against rounding in the logarithm.
    const float steps = std::ceil(4 * std::log2(shown / kExactUpTo) - 1e-3F);
    return static_cast<int>(std::lround(kExactUpTo * std::exp2(steps / 4)));
}

TextLayout layoutText(Glyphs& glyphs, std::string_view text, const TextStyle& style, glm::vec2 box) {
    if (!glyphs.available()) {
        return {};
    }
    const std::vector<StyledCharacter> characters = parseRichText(text, style);
    int pixelSize = std::max(1, style.pixelSize);
    TextLayout layout = layoutAt(glyphs, characters, style, box, pixelSize);
    // Goes down one pixel at a time and stops at 4 even if the text still does not fit; a style
    // that asks for 4 or less is never shrunk. The layout's `pixelSize` tells which size was
    // taken.
    while (style.shrinkToFit && pixelSize > 4 && !fits(layout, style, box)) {
        layout = layoutAt(glyphs, characters, style, box, --pixelSize);
    }
    return layout;
}

} // namespace kelvarra::engine
