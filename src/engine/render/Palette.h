#pragma once

#include "engine/render/Color.h"

#include <functional>
#include <map>
#include <string>

namespace kelvarra::engine {

/// Colours by name, for `var(--name)` in drawings: "team", "skin", ...
using Palette = std::map<std::string, Color, std::less<>>;

/// A posed skeleton, as a `<use href="….skeleton" data-skin data-animation data-time>` in a drawing asks for it.
struct SkeletonPose {
    std::string skeleton; ///< its path
    std::string skin;
    std::string animation;
    float time = 0;
};

/// Draws a posed figure as an SVG document in interface units, y down, feet at the origin, with the atlas beside the
/// skeleton; empty when it cannot. The skeleton runtime provides it through `Pictures::setSkeletonPainter`.
using SkeletonPainter = std::function<std::string(const SkeletonPose& pose, const Palette& palette)>;

} // namespace kelvarra::engine
