#include "trace/Trace.h"

#include <benchmark/benchmark.h>

namespace kelvarra {
namespace {

/// Reports the time in the logic frames of one of the tests' battles, without its loading.
void wholeBattle(benchmark::State& state, const std::string& name) {
    const BattleFile file = BattleFile::read(KELVARRA_SOURCE_DIR "/tests/battles/" + name + ".json");
    std::int64_t frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const BattleTiming timing = timeBattle(file);
        state.SetIterationTime(timing.seconds);
        frames += timing.frames;
    }
    state.SetItemsProcessed(frames);
}

BENCHMARK_CAPTURE(wholeBattle, team, "a-team")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeBattle, crowd, "a-crowd")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kelvarra
