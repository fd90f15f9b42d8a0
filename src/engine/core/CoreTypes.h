#pragma once

namespace kelvarra::engine {

/// Declares objects, transforms, the basic assets and the physics components. Every engine does so when it starts.
void declareCoreTypes();

} // namespace kelvarra::engine
