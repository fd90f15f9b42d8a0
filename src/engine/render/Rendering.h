#pragma once

namespace kelvarra::engine {

class Engine;

/// Sets the engine up to draw: declares the components of the world's visuals and cameras, teaches its assets
/// pictures (".png", ".jpg") and materials (".mat"), and makes its `Pictures` and `Renderer`, which draws in
/// `Phase::Draw` once a graphics device has been provided.
void installRendering(Engine& engine);

} // namespace kelvarra::engine
