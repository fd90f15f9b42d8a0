/*
 * Words the exception for a null `Handle`, telling a destroyed target from one that was never set.
 */
#include "engine/core/Handle.h"

#include "engine/core/Strings.h"

#include <stdexcept>

namespace kelvarra::engine {

void throwNullHandle(const std::type_info& pointerType, bool wasDestroyed) {
    std::string name = readableName(pointerType);
    // Drops the "*" of the pointer type: "Door*" becomes "Door".
    name.pop_back();
    throw std::logic_error(wasDestroyed ? "the " + name + " has been destroyed" : "a null " + name + " was used");
}

} // namespace kelvarra::engine
