#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace kelvarra::engine {

/// Changes ASCII letters only, whatever the locale.
std::string lowerCase(std::string_view text);

/// Without leading and trailing ASCII white space.
std::string_view trimmed(std::string_view text);

/// The pieces between separators, empty ones included; there is always at least one.
std::vector<std::string_view> split(std::string_view text, char separator);

/// What follows the last "/" of a path, up to the last ".".
std::string_view fileStem(std::string_view path);

/// The file name's last "." and what follows it; empty without one.
std::string_view fileSuffix(std::string_view path);

/// A C++ type as its source spells it, for messages.
std::string readableName(const std::type_info& type);

} // namespace kelvarra::engine
