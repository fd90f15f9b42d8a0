#include "engine/tween/Keys.h"

#include "engine/reflect/Convert.h"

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
    value.reject("a colour \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\"");
}

std::string textOf(const Value& value) {
    return fromValue<std::string>(value);
}

} // namespace kelvarra::engine
