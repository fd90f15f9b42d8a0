#pragma once

#include <optional>
#include <string_view>

namespace kelvarra::engine {

/// How a value moves from one key to the next. `Step` holds the first value until the very end.
enum class Ease : unsigned char {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease of that name, as content writes it ("InOutSine"); nothing for an unknown name.
std::optional<Ease> easeNamed(std::string_view name);
std::string_view nameOf(Ease ease);

/// The eased share of the way at `progress` (0 to 1, clamped): 0 at 0 and 1 at 1, overshooting between for Back and
/// Elastic.
float applyEase(Ease ease, float progress);

} // namespace kelvarra::engine
