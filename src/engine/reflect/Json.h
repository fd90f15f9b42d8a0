#pragma once

#include "engine/reflect/Value.h"

namespace kelvarra::engine {

/// Objects become records in the order of the text. Comments are allowed. Throws when the text is no JSON or is nested
/// absurdly deep.
Value parseJson(std::string_view text);

/// Compact JSON. Throws for functions, instances and cycles.
std::string writeJson(const Value& value);

} // namespace kelvarra::engine
