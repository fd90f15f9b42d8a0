#pragma once

namespace kelvarra::engine {

class Engine;

/// Declares the components of the world's visuals and cameras, and the assets they hold, for templates and scripts.
/// Needs no engine, so that a tool can check content against them; repeating it does nothing.
void declareRenderTypes();

/// Sets the engine up to draw: declares the components of the world's visuals and cameras, teaches its assets
/// pictures (".png", ".jpg") and materials (".mat"), and makes its `Pictures` and `Renderer`, which draws in
/// `Phase::Draw` once a graphics device has been provided.
void installRendering(Engine& engine);

} // namespace kelvarra::engine
