/*
 * Parses colours from hexadecimal text, blends them and packs them into 32 bits. Parsing yields
 * channels from 0 to 1, while packing clamps whatever arithmetic has made of them.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
std::uint32_t toByte(float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
}

} // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const bool shortForm = text.size() == 3;
    if (!shortForm && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Alpha stays 1 when the text gives only three channels.
    float channels[4] = {1, 1, 1, 1};
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        int value = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const auto digit = hexDigit(text[i * width + j]);
            if (!digit) {
                return std::nullopt;
            }
            value = value * 16 + *digit;
        }
        // Times 17 repeats the digit: "8" becomes 136, the same as "88", and "f" becomes 255.
        channels[i] = static_cast<float>(shortForm ? value * 17 : value) / 255.0F;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// `t` is not clamped, so values outside 0 to 1 extrapolate.
Color Color::lerp(const Color& other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

std::uint32_t Color::packed() const {
    // {1, 0.5, 0, 1} packs to 0xff0080ff.
    return toByte(r) | toByte(g) << 8U | toByte(b) << 16U | toByte(a) << 24U;
}

} // namespace kelvarra::engine
