/*
 * Turns the parts of a written key into a time, a value and an ease for readKeys, and a colour
 * back into text.
 */
#include "engine/tween/Keys.h"

#include "engine/reflect/Convert.h"
#include "engine/tween/KeysConvert.h"

#include <cstdio>
#include <stdexcept>

namespace kelvarra::engine {

float keyTime(const Value& value) {
    return numberOf(value);
}

Ease keyEase(const Value& value) {
    const std::string name = textOf(value);
    const std::optional<Ease> ease = easeNamed(name);
    if (!ease) {
        throw std::invalid_argument("there is no ease \"" + name + "\"");
    }
    return *ease;
}

float numberOf(const Value& value) {
    return static_cast<float>(fromValue<double>(value));
}

Color colorOf(const Value& value) {
    if (const std::string* const text = value.text()) {
        if (const std::optional<Color> color = Color::parse(*text)) {
            return *color;
        }
    }
    // Reached both for a value that is no text and for text that does not parse. The call must not
    // return, as no result follows it.
    value.reject("a colour \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\"");
}

std::string writtenColor(const Color& colour) {
    const std::uint32_t packed = colour.packed();
    // The '#', eight digits and the closing null fill the ten characters. The lowest byte is
    // written first: 0x80332211 gives "#11223380".
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", packed & 0xffU, (packed >> 8) & 0xffU, (packed >> 16) & 0xffU,
                  packed >> 24);
    return text;
}

std::string textOf(const Value& value) {
    return fromValue<std::string>(value);
}

} // namespace kelvarra::engine
