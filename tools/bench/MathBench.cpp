/*
 * Compares two fixed-point square root functions on the same kind of input: squared lengths, at
 * most 80 * 80 + 40 * 40 = 8000, drawn before timing starts.
 */
#include "math/FixVector2.h"
#include "math/SRandom.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace kelvarra {
namespace {

/// Squared distances between points on a map of 80 by 40 units.
std::vector<Fix64> squaredMapDistances() {
    std::vector<Fix64> squares(4096);
    for (Fix64& square : squares) {
        const Fix64 dx = SRandom::Range(Fix64(0), Fix64(80));
        const Fix64 dz = SRandom::Range(Fix64(0), Fix64(40));
        square = FixVector2::SqrMagnitude({dx, dz});
    }
    return squares;
}

// The function is a template argument, so each root gets its own instantiation.
template <Fix64 (*root)(Fix64)>
void squareRoots(benchmark::State& state) {
    const std::vector<Fix64> squares = squaredMapDistances();
    // Each pass counts as 4096 iterations, so the reported time is per root.
    while (state.KeepRunningBatch(std::ssize(squares))) {
        for (const Fix64 square : squares) {
            benchmark::DoNotOptimize(root(square));
        }
    }
}

BENCHMARK(squareRoots<Fix64::Sqrt>);
BENCHMARK(squareRoots<Fix64::sqrtByIteration>);

} // namespace
} // namespace kelvarra
