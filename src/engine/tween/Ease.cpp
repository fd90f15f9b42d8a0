/*
 * Maps each ease to its name and its curve through one table, whose row number is the
 * enumeration's value. Looking up a name walks the rows; going from an ease to its name or curve
 * indexes them directly. Curves work on a progress from 0 to 1, and the two end points are
 * answered without the table.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <utility>

namespace kelvarra::engine {
namespace {

using Easing = float (*)(float);

// Fixes the curve's start and end at 0 and 1, so that progress is all that is left to pass. The
// lambda captures nothing, which is what lets it convert to a plain function pointer.
template <class Function>
constexpr Easing easing() {
    return [](float progress) { return Function::template run<float>(progress, 0.0F, 1.0F); };
}

using E = tweeny::easing;

struct EaseEntry {
    std::string_view name;
    Easing function;
};

/// In the order of the enumeration.
const std::array<EaseEntry, 26> kEases{{
    {"Linear", [](float progress) { return progress; }},
    {"Step", [](float progress) { return progress >= 1 ? 1.0F : 0.0F; }},
    {"InSine", easing<E::sinusoidalInEasing>()},
    {"OutSine", easing<E::sinusoidalOutEasing>()},
    {"InOutSine", easing<E::sinusoidalInOutEasing>()},
    {"InQuad", easing<E::quadraticInEasing>()},
    {"OutQuad", easing<E::quadraticOutEasing>()},
    {"InOutQuad", easing<E::quadraticInOutEasing>()},
    {"InCubic", easing<E::cubicInEasing>()},
    {"OutCubic", easing<E::cubicOutEasing>()},
    {"InOutCubic", easing<E::cubicInOutEasing>()},
    {"InQuint", easing<E::quinticInEasing>()},
    {"OutQuint", easing<E::quinticOutEasing>()},
    {"InOutQuint", easing<E::quinticInOutEasing>()},
    {"InCirc", easing<E::circularInEasing>()},
    {"OutCirc", easing<E::circularOutEasing>()},
    {"InOutCirc", easing<E::circularInOutEasing>()},
    {"InBack", easing<E::backInEasing>()},
    {"OutBack", easing<E::backOutEasing>()},
    {"InOutBack", easing<E::backInOutEasing>()},
    {"InElastic", easing<E::elasticInEasing>()},
    {"OutElastic", easing<E::elasticOutEasing>()},
    {"InOutElastic", easing<E::elasticInOutEasing>()},
    {"InBounce", easing<E::bounceInEasing>()},
    {"OutBounce", easing<E::bounceOutEasing>()},
    {"InOutBounce", easing<E::bounceInOutEasing>()},
}};

} // namespace

std::optional<Ease> easeNamed(std::string_view name) {
    // The comparison is exact: "InSine" matches row 2 and gives Ease::InSine, while "insine" gives
    // nothing.
    for (std::size_t i = 0; i < kEases.size(); ++i) {
        if (kEases[i].name == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

std::string_view nameOf(Ease ease) {
    // For a number cast to Ease that lies past the last row, at throws std::out_of_range.
    return kEases.at(static_cast<std::size_t>(ease)).name;
}

float applyEase(Ease ease, float progress) {
    const float clamped = std::clamp(progress, 0.0F, 1.0F);
    // The end points are exact whatever the formula's rounding.
    if (clamped <= 0 || clamped >= 1) {
        return clamped;
    }
    // A progress of 0.99 still gets 0 from Step here; its 1 comes from the return above.
    return kEases.at(static_cast<std::size_t>(ease)).function(clamped);
}

} // namespace kelvarra::engine
