#pragma once

namespace kelvarra {

namespace engine {
class Engine;
}

/// Gives the engine the battle effects' services that the unit views look for: the pooled floating numbers and the
/// pool of magic effects.
void provideEffectServices(engine::Engine& engine);

} // namespace kelvarra
