#pragma once

namespace kelvarra {

namespace engine {
class Engine;
}

/// Hands the heap's free pages back to the system a few frames after each scene loaded alone, once the scene that it
/// replaced and the pictures that only that scene drew are freed. The C library keeps freed small blocks for reuse, so
/// without this the largest battle of an evening would set the resident size for the rest of it. Does nothing where
/// the C library offers no such call.
void installHeapTrimming(engine::Engine& engine);

} // namespace kelvarra
