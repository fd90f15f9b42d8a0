#pragma once

#include "trace/BattleFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kelvarra {

/// The packed default game, read from the folder of its packages.
class DefaultContent {
public:
    /// Throws TableError when a package that the battles need is missing or damaged.
    explicit DefaultContent(std::filesystem::path folder);

    /// The bytes of the asset at `path`, as the code names it ("Res/Level/Map1/Positions.object").
    std::string bytesOf(const std::string& path) const;
    /// Whether the asset at `path` has a package.
    bool has(const std::string& path) const;

    /// A battle of the offline mode `mode` of the modes table, between computer players only, with the random seed
    /// `seed`, that stops after `frames` logic frames.
    BattleFile battle(const std::string& mode, std::uint32_t seed, int frames) const;

private:
    std::filesystem::path m_folder;
    TableItem m_tables;
    TableItem m_modes;
};

/// How a battle ended.
struct BattleOutcome {
    int frames = 0;
    double seconds = 0;
    /// The troop whose players won, or 0 when nobody did or the battle did not end. In a mode whose players are all on
    /// side 1, the map's side 2 wins when they lose.
    int winner = 0;
    bool ended = false;
    /// The race of each player, side by side: "12" is a human against an orc.
    std::string races;
};

BattleOutcome runBattle(const BattleFile& file);

/// Figures of many battles of one mode.
struct BalanceFigures {
    std::vector<BattleOutcome> battles;

    int ended() const;
    /// Of the battles that ended, in seconds of game time.
    double medianSeconds() const;
    double shortestSeconds() const;
    double longestSeconds() const;
    int winsOf(int troop) const;
};

/// Runs the battles of `mode` for the seeds 1 to `seeds`.
BalanceFigures measure(const DefaultContent& content, const std::string& mode, int seeds, int frames);

} // namespace kelvarra
