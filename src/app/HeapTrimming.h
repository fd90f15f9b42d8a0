#pragma once

namespace kelvarra {

namespace engine {
class Engine;
}

/// A few frames after each scene loaded alone, once the scene that it replaced and the pictures, glyphs and sounds that
/// only that scene used are freed, lets go of the decoded templates that no one holds and hands the heap's free pages
/// back to the system. The C library keeps freed small blocks for reuse, so without this the largest battle of an
/// evening would set the resident size for the rest of it. The heap is left as it is where the C library offers no such
/// call.
void installHeapTrimming(engine::Engine& engine);

} // namespace kelvarra
