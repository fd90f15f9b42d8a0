#pragma once

namespace kelvarra {

/// Lets the battle scene's layout and templates name the components of the battle screen, and those of the map and
/// the views that it loads.
void declareSceneTypes();

} // namespace kelvarra
