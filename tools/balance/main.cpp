/*
 * Command-line tool that plays many computer-only battles of each chosen mode and prints their
 * lengths and winners. main() reads the options, opens the packed content once and then, mode by
 * mode, optionally writes the battle files before measuring and reporting. It returns 0 on success
 * or for help, 2 with the usage text for an option it can't use, and 1 when loading, writing or
 * playing throws a standard exception.
 */
#include "balance/DefaultBattle.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The defaults named here are set separately in main(), so a change has to be made in both places.
constexpr const char* kUsage = R"(usage: kelvarra-balance [--seeds N] [--assets FOLDER] [MODE...]

Plays battles of the default game between computer players without a window, on the packed tables and maps, and
prints for each mode how long they lasted and which side won. The modes are those of the modes table; without any,
standard and team.

  --seeds N        the seeds 1 to N (default 50)
  --assets FOLDER  the packed content (default build/kelvarra!assets)
  --write FOLDER   also write each battle to FOLDER as MODE-SEED.json, with tables.json beside it, for kelvarra-trace
  --each           also print one line for each battle: the seed, the races, its length and the winning side
)";

/// A battle that runs longer than this has stalled.
constexpr int kFrameLimit = 15 * 60 * 25;

// Rounds to whole seconds before splitting, so the seconds never show as 60: 125.6 becomes 126 and
// prints as "2:06".
std::string minutes(double seconds) {
    const int whole = static_cast<int>(seconds + 0.5);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

/// In duels between two races, how often each won.
void reportRaces(const kelvarra::BalanceFigures& figures) {
    static constexpr const char* kRaces[] = {"humans", "orcs", "demons"};
    int won[3] = {}, lost[3] = {};
    for (const kelvarra::BattleOutcome& battle : figures.battles) {
        // Only a decided battle of two players with different races says anything about one race
        // against another.
        if (battle.races.size() != 2 || battle.races[0] == battle.races[1] || battle.winner == 0) {
            continue;
        }
        // Takes the first player to be side 1 and the second side 2. With races "13" and winner 2,
        // the winner's digit is '3', index 2, and the loser's is races[0], index 0.
        const int winner = battle.races[battle.winner - 1] - '1';
        ++won[winner];
        ++lost[battle.races[2 - battle.winner] - '1'];
    }
    // Every counted duel has a winner, so a sum of zero means there were none and the line is left
    // out.
    if (won[0] + won[1] + won[2] > 0) {
        std::printf("%9s duels won and lost:", "");
        for (int race = 0; race < 3; ++race) {
            std::printf(" %s %d-%d", kRaces[race], won[race], lost[race]);
        }
        std::printf("\n");
    }
}

void report(const std::string& mode, const kelvarra::BalanceFigures& figures, bool each) {
    // The seed isn't stored in the outcome; it is the index plus one because measure() runs the
    // seeds in order from 1.
    for (std::size_t i = 0; each && i < figures.battles.size(); ++i) {
        const kelvarra::BattleOutcome& battle = figures.battles[i];
        // The temporary strings behind the c_str() calls live until the end of this statement, so
        // they must stay inside the call. Without a winner, a battle that ended shows "nobody" and
        // one that hit the frame limit "stalled".
        std::printf("%-9s seed %2d  races %s  %s  %s\n", mode.c_str(), static_cast<int>(i + 1), battle.races.c_str(),
                    minutes(battle.seconds).c_str(),
                    battle.winner != 0 ? ("side " + std::to_string(battle.winner)).c_str()
                                       : (battle.ended ? "nobody" : "stalled"));
    }
    // Lengths cover ended battles only, while "neither" is what remains of all battles and so
    // includes the stalled ones.
    std::printf(
        "%-9s %d battles, %d ended; length median %s, range %s to %s; wins side 1: %d, side 2: %d, neither: %d\n",
        mode.c_str(), static_cast<int>(figures.battles.size()), figures.ended(),
        minutes(figures.medianSeconds()).c_str(), minutes(figures.shortestSeconds()).c_str(),
        minutes(figures.longestSeconds()).c_str(), figures.winsOf(1), figures.winsOf(2),
        static_cast<int>(figures.battles.size()) - figures.winsOf(1) - figures.winsOf(2));
    reportRaces(figures);
    // Output to a pipe or file is usually held back in a buffer; this brings out each mode's
    // figures before the next long run.
    std::fflush(stdout);
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Flushing first makes a failed write show up here; a file that could not be opened fails the
    // same test.
    if (!file.flush()) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

/// The battle as a battle file that names the tables file beside it.
void writeBattle(const kelvarra::BattleFile& battle, const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    // Written again for each battle with the same content, since all battles of a run carry the
    // same tables.
    writeText(folder / "tables.json", battle.tables.text());
    auto file = nlohmann::json::parse(battle.battle.text());
    file["tables"] = "tables.json";
    writeText(folder / (name + ".json"), file.dump());
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    int seeds = 50;
    std::string assets = "build/kelvarra!assets";
    std::string folder;
    std::vector<std::string> modes;
    // Taken out beforehand, so the loop below sees only options with a value, --help and modes.
    const bool each = std::erase(arguments, "--each") > 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // An option that comes last, without its value, fails this test and falls through to the
        // usage error.
        if ((argument == "--seeds" || argument == "--assets" || argument == "--write") && i + 1 < arguments.size()) {
            const std::string& value = arguments[++i];
            if (argument == "--seeds") {
                seeds = std::stoi(value);
            } else {
                (argument == "--assets" ? assets : folder) = value;
            }
        } else if (argument.starts_with("--")) {
            std::fputs(kUsage, stderr);
            return 2;
        } else {
            modes.push_back(argument);
        }
    }
    if (modes.empty()) {
        modes = {"standard", "team"};
    }
    try {
        const kelvarra::DefaultContent content(assets);
        for (const std::string& mode : modes) {
            // measure() builds the battles anew from the same mode, seeds and frame limit, so the
            // files describe the very battles that are reported.
            if (!folder.empty()) {
                for (int seed = 1; seed <= seeds; ++seed) {
                    writeBattle(content.battle(mode, static_cast<std::uint32_t>(seed), kFrameLimit), folder,
                                mode + "-" + std::to_string(seed));
                }
            }
            report(mode, kelvarra::measure(content, mode, seeds, kFrameLimit), each);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvarra-balance: %s\n", error.what());
        return 1;
    }
}
