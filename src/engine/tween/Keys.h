#pragma once

#include "engine/reflect/Value.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kelvarra::engine {

inline float mixKeys(float from, float to, float share) {
    return from + (to - from) * share;
}
inline Color mixKeys(const Color& from, const Color& to, float share) {
    return {mixKeys(from.r, to.r, share), mixKeys(from.g, to.g, share), mixKeys(from.b, to.b, share),
            mixKeys(from.a, to.a, share)};
}
/// A text changes only when its key is reached.
inline std::string mixKeys(const std::string& from, const std::string& to, float share) {
    return share >= 1 ? to : from;
}

/// Values at times, eased from one to the next. Before the first key the first value holds, after the last the last.
template <class V>
struct Keys {
    struct Key {
        float time = 0;
        V value{};
        Ease ease = Ease::InOutSine; ///< leads to this key from the one before
    };
    std::vector<Key> keys;

    bool empty() const { return keys.empty(); }

    V at(float time) const {
        const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                           [](float when, const Key& key) { return when < key.time; });
        if (next == keys.begin()) {
            return keys.front().value;
        }
        if (next == keys.end()) {
            return keys.back().value;
        }
        const Key& last = *(next - 1);
        const float span = next->time - last.time;
        const float progress = span > 0 ? (time - last.time) / span : 1.0F;
        if constexpr (std::is_same_v<V, std::string>) {
            return mixKeys(last.value, next->value, progress);
        } else {
            return mixKeys(last.value, next->value, applyEase(next->ease, progress));
        }
    }

    /// The value of the last key at or before `time` (the first before all), for values that only switch.
    const V& held(float time) const {
        const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                           [](float when, const Key& key) { return when < key.time; });
        return next == keys.begin() ? keys.front().value : (next - 1)->value;
    }

    /// Multiplies every time by `factor`.
    void stretch(float factor) {
        for (Key& key : keys) {
            key.time *= factor;
        }
    }
};

/// Reads `[[time, value], [time, value, ease], ...]`, or bare values spread evenly over `duration`, or one bare value.
/// Throws std::invalid_argument for an unknown ease or a value `convert` refuses.
template <class V, class Convert>
Keys<V> readKeys(const Value& source, float duration, Convert convert);

float keyTime(const Value& value);
Ease keyEase(const Value& value);

template <class V, class Convert>
Keys<V> readKeys(const Value& source, float duration, Convert convert) {
    Keys<V> result;
    const Value::List* const list = source.list();
    if (list == nullptr) {
        result.keys.push_back({0, convert(source), Ease::InOutSine});
        return result;
    }
    const bool timed = !list->empty() && list->front().list() != nullptr;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Value& item = (*list)[i];
        if (timed) {
            const Value::List* const key = item.list();
            if (key == nullptr || key->size() < 2) {
                item.reject("a key [time, value] or [time, value, ease]");
            }
            result.keys.push_back(
                {keyTime((*key)[0]), convert((*key)[1]), key->size() > 2 ? keyEase((*key)[2]) : Ease::InOutSine});
        } else {
            const float time = list->size() > 1 ? duration * static_cast<float>(i) / (list->size() - 1) : 0.0F;
            result.keys.push_back({time, convert(item), Ease::InOutSine});
        }
    }
    std::stable_sort(result.keys.begin(), result.keys.end(),
                     [](const auto& left, const auto& right) { return left.time < right.time; });
    return result;
}

float numberOf(const Value& value);
Color colorOf(const Value& value);
std::string textOf(const Value& value);

} // namespace kelvarra::engine
