#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace kelvarra::standin {

/// How badly the network treats each datagram. The default is a perfect link.
struct LinkFaults {
    double loss = 0;                     ///< The chance that it never arrives.
    double repeat = 0;                   ///< The chance that it arrives twice.
    std::chrono::milliseconds jitter{0}; ///< Each copy is late by up to this much, which also reorders them.
    std::uint32_t seed = 1;
};

/// What a link has done so far.
struct LinkTally {
    std::uint64_t datagrams = 0;
    std::uint64_t lost = 0;
    std::uint64_t repeated = 0;
};

/// Decides the fate of one datagram after another; the same seed gives the same fates.
class BadLink {
public:
    explicit BadLink(const LinkFaults& faults) : m_faults(faults), m_random(faults.seed) {}

    /// The delay of each copy of the next datagram that arrives.
    std::vector<std::chrono::microseconds> nextDelays() {
        ++m_datagrams;
        if (happens(m_faults.loss)) {
            ++m_lost;
            return {};
        }
        const bool repeats = happens(m_faults.repeat);
        m_repeated += repeats ? 1 : 0;
        std::vector<std::chrono::microseconds> delays(repeats ? 2 : 1);
        std::uniform_int_distribution<std::int64_t> lateness(0, std::chrono::microseconds(m_faults.jitter).count());
        for (std::chrono::microseconds& delay : delays) {
            delay = std::chrono::microseconds(lateness(m_random));
        }
        return delays;
    }

    /// May be asked on any thread.
    [[nodiscard]] LinkTally tally() const { return {m_datagrams, m_lost, m_repeated}; }

private:
    bool happens(double chance) { return std::bernoulli_distribution(chance)(m_random); }

    LinkFaults m_faults;
    std::mt19937 m_random;
    std::atomic<std::uint64_t> m_datagrams = 0;
    std::atomic<std::uint64_t> m_lost = 0;
    std::atomic<std::uint64_t> m_repeated = 0;
};

} // namespace kelvarra::standin
