#pragma once

namespace kelvarra {

/// Declares the small interface components of the screens' templates.
void declareAppUiTypes();

} // namespace kelvarra
