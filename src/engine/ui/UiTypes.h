#pragma once

namespace kelvarra::engine {

/// Declares the input, interface and text components and their fields for templates and scripts. The interface
/// system does it when it starts; doing it again changes nothing.
void declareUiTypes();

} // namespace kelvarra::engine
