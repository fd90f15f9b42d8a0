#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace kelvarra {

[[noreturn]] inline void throwMissing(const char* what) {
    throw std::logic_error(std::string(what) + " is missing");
}

/// What `pointer` points at. Throws std::logic_error, naming `what`, when it is null.
template <typename Pointer>
auto& required(const Pointer& pointer, const char* what) {
    if (!pointer) {
        throwMissing(what);
    }
    return *pointer;
}

/// Null for none.
template <typename T>
const T* pointerTo(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

/// None for null.
template <typename T>
std::optional<T> copyOf(const T* pointer) {
    return pointer != nullptr ? std::optional(*pointer) : std::nullopt;
}

} // namespace kelvarra
