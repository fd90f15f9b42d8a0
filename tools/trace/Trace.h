#pragma once

#include "trace/BattleFile.h"

#include <functional>
#include <string_view>

namespace kelvarra {

/// The block of a trace for the battle as it stands now.
std::string stateBlock();

/// Runs the battle, and hands its trace to `write` block by block.
void traceBattle(const BattleFile& file, const std::function<void(std::string_view)>& write);

struct BattleTiming {
    int frames = 0;
    /// Spent in the logic frames alone.
    double seconds = 0;
};

BattleTiming timeBattle(const BattleFile& file);

} // namespace kelvarra
