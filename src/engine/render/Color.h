#pragma once

#include "engine/reflect/Convert.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvarra::engine {

/// A colour with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    /// "#rgb", "#rrggbb" or "#rrggbbaa"; nothing for anything else.
    static std::optional<Color> parse(std::string_view text);

    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Each channel from this to `other` by `t`.
    Color lerp(const Color& other, float t) const;
    /// Red in the lowest byte, alpha in the highest, each rounded and clamped.
    std::uint32_t packed() const;

    friend bool operator==(const Color&, const Color&) = default;
};

/// Fields hold colours as "#rgb", "#rrggbb", "#rrggbbaa" or [r, g, b, a] from 0 to 1.
template <>
struct Convert<Color> {
    static Color from(const Value& value) {
        const auto channels = fromValue<glm::vec4>(value);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    static Value to(const Color& colour) { return toValue(glm::vec4{colour.r, colour.g, colour.b, colour.a}); }
};

} // namespace kelvarra::engine
