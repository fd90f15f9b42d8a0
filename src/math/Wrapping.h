#pragma once

#include <cstdint>

/// Two's complement arithmetic that is defined for every input, as signed overflow is not.
namespace kelvarra::wrapping {

constexpr std::int64_t add(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

constexpr std::int64_t subtract(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

constexpr std::int64_t multiply(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

/// Truncates toward zero. Dividing by zero gives zero, and the most negative value divided by -1 gives itself.
constexpr std::int64_t divide(std::int64_t a, std::int64_t b) {
    if (b == 0) {
        return 0;
    }
    return b == -1 ? subtract(0, a) : a / b;
}

} // namespace kelvarra::wrapping
