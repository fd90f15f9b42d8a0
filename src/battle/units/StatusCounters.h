#pragma once

#include "battle/tables/Kinds.h"

#include <array>
#include <cstddef>

namespace kelvarra {

/// How many causes hold each status on a unit. A count may fall below zero.
class StatusCounters {
public:
    int operator[](Status status) const { return isKnown(status) ? m_counts[index(status)] : 0; }

    /// A table may name a status that no rule reads; that one is not counted.
    void add(Status status, int change) {
        if (isKnown(status)) {
            m_counts[index(status)] += change;
        }
    }

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(Status::Frozen) + 1;

    static std::size_t index(Status status) { return static_cast<std::size_t>(status); }
    static bool isKnown(Status status) { return index(status) < kCount; }

    std::array<int, kCount> m_counts{};
};

} // namespace kelvarra
