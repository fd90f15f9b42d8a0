/*
 * Draws from one generator per thread, so no lock is needed and seeding affects the calling thread
 * alone.
 */
#include "engine/core/Random.h"

#include <random>

namespace kelvarra::engine::random {
namespace {

std::mt19937& generator() {
    thread_local std::mt19937 instance(std::random_device{}());
    return instance;
}

} // namespace

float between(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

int below(int low, int high) {
    // The distribution includes its upper bound, hence `high - 1`: 0 and 3 give 0, 1 or 2.
    return low < high ? std::uniform_int_distribution(low, high - 1)(generator()) : low;
}

void seed(unsigned value) {
    generator().seed(value);
}

} // namespace kelvarra::engine::random
