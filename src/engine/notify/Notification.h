#pragma once

#include "engine/reflect/Value.h"

namespace kelvarra::engine {

/// A named event. `toValue` and `fromValue` of "engine/reflect/Convert.h" put anything into the body and take it out;
/// send a message as a shared pointer, since a receiver may keep it.
struct Notification {
    std::string name;
    Value body{};
    std::string type{};
};

} // namespace kelvarra::engine
