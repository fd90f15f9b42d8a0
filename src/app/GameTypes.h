#pragma once

namespace kelvarra {

/// Declares every component and asset type of the game, for the application and for the packer. Needs an engine.
void declareGameTypes();

} // namespace kelvarra
