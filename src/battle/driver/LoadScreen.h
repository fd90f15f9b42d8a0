#pragma once

#include <optional>
#include <string>

namespace kelvarra {

/// The name of the mediator of the scripts' load screen, while one is registered. Its notifications start with it.
std::optional<std::string> registeredLoadScreen();

/// Tells that screen, if there is one, to close.
void closeLoadScreen();

} // namespace kelvarra
