#pragma once

namespace kelvarra {

namespace engine {
class Engine;
}

/// Gives the engine the battle effects' services that the unit views look for: the pooled floating numbers and the
/// pool of magic effects.
void provideEffectServices(engine::Engine& engine);

/// Forgets the pooled floating numbers, tips and skeletons when a battle's scene goes, so that the next battle starts
/// with empty pools and free tips.
void clearFloatingPools();

} // namespace kelvarra
