#pragma once

#include <cstdint>

namespace kelvarra {

struct CardBase;

/// A local placement that waits to be sent.
struct PlacedCardData {
    int m_nSlotId = 0;
    const CardBase* m_cardBase = nullptr;
    /// The raw fixed-point x and z of the point.
    std::int64_t m_lX = 0;
    std::int64_t m_lY = 0;
};

} // namespace kelvarra
