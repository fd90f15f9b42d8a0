#pragma once

namespace kelvarra {

namespace engine {
class Engine;
}

/// Makes an engine the game: the input and interface services, every game type, the battle's hosting, the heap's
/// trimming after a change of scene, and the start scene. The engine's devices (drawing, input, fonts, the Java side,
/// sound and HTTP as far as there are any) are provided before; then each frame of the engine is a frame of the game.
void startApplication(engine::Engine& engine);

} // namespace kelvarra
