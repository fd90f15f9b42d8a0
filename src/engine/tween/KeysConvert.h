/*
 * Converts keys of numbers and colours from a Value through readKeys, and back into a list with a
 * full [time, value, ease] entry for each key.
 */
#pragma once

#include "engine/reflect/Convert.h"
#include "engine/tween/Keys.h"

namespace kelvarra::engine {

/// Keys over a span of 1, written as in animations: `[[0, "#fff"], [1, "#fff0", "Linear"]]` or bare values.
template <class V>
struct ConvertKeys {
    static Keys<V> from(const Value& value) {
        if constexpr (std::is_same_v<V, Color>) {
            // With a span of 1, three bare values land at times 0, 0.5 and 1.
            return readKeys<Color>(value, 1, colorOf);
        } else {
            return readKeys<float>(value, 1, numberOf);
        }
    }
    static Value to(const Keys<V>& keys) {
        Value::List list;
        for (const auto& key : keys.keys) {
            Value written;
            if constexpr (std::is_same_v<V, Color>) {
                // Declared further down: the argument depends on V, so the call is found through
                // Color's namespace when the template is used.
                written = writtenColor(key.value);
            } else {
                written = static_cast<double>(key.value);
            }
            list.push_back(Value(Value::List{static_cast<double>(key.time), written, std::string(nameOf(key.ease))}));
        }
        return Value(std::move(list));
    }
};

/// "#rrggbbaa".
std::string writtenColor(const Color& colour);

template <>
struct Convert<Keys<float>> : ConvertKeys<float> {};
template <>
struct Convert<Keys<Color>> : ConvertKeys<Color> {};

} // namespace kelvarra::engine
