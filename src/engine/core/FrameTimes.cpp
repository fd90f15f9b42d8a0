/*
 * Stores the gaps between successive clock readings, so n calls give n - 1 lengths, and sums them
 * up as a rate and two percentiles.
 */
#include "engine/core/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace kelvarra::engine {
namespace {

/// The length below which `share` of the lengths lie.
double rank(std::vector<double> lengths, double share) {
    // Rounds down to an index: of 4 lengths, the share 0.5 gives 1.5 and so the second shortest.
    // `lengths` must not be empty, and it is a copy because `nth_element` reorders it.
    const auto at = static_cast<std::ptrdiff_t>(share * static_cast<double>(lengths.size() - 1));
    std::nth_element(lengths.begin(), lengths.begin() + at, lengths.end());
    return lengths[static_cast<std::size_t>(at)];
}

} // namespace

void FrameTimes::frameAt(double realNow) {
    // A negative `m_last` means no call yet, so clock readings must not be negative.
    if (m_last >= 0) {
        m_lengths.push_back(realNow - m_last);
    }
    m_last = realNow;
}

std::string FrameTimes::summary() const {
    if (m_lengths.empty()) {
        return {};
    }
    const double total = std::accumulate(m_lengths.begin(), m_lengths.end(), 0.0);
    char line[160];
    std::snprintf(line, sizeof line, "%.0f frames a second, median %.1f ms, 99th percentile %.1f ms, over %.0f s",
                  static_cast<double>(m_lengths.size()) / total, rank(m_lengths, 0.5) * 1e3,
                  rank(m_lengths, 0.99) * 1e3, total);
    return line;
}

} // namespace kelvarra::engine
