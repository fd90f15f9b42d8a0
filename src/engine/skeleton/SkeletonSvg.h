#pragma once

#include "engine/render/Palette.h"

#include <string>

namespace kelvarra::engine {

class Assets;

/// Draws a posed figure as an SVG document in interface units, y down, feet at the origin: one `<use>` of its sheet
/// for each part, back to front. The skin's palette stands over `palette`. Empty when the skeleton or its atlas is
/// missing, or the skin or animation is unknown, each of which is logged.
std::string paintSkeleton(Assets& assets, const SkeletonPose& pose, const Palette& palette);

class Engine;

/// Lets the engine's drawings show posed skeletons, and its assets decode skeletons and atlases.
void installSkeletons(Engine& engine);

} // namespace kelvarra::engine
