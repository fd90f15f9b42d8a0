#include "balance/DefaultBattle.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = R"(usage: kelvarra-balance [--seeds N] [--assets FOLDER] [MODE...]

Plays battles of the default game between computer players without a window, on the packed tables and maps, and
prints for each mode how long they lasted and which side won. The modes are those of the modes table; without any,
standard and team.

  --seeds N        the seeds 1 to N (default 50)
  --assets FOLDER  the packed content (default build/kelvarra!assets)
  --each           also print one line for each battle: the seed, the races, its length and the winning side
)";

/// A battle that runs longer than this has stalled.
constexpr int kFrameLimit = 15 * 60 * 25;

std::string minutes(double seconds) {
    const int whole = static_cast<int>(seconds + 0.5);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

void report(const std::string& mode, const kelvarra::BalanceFigures& figures, bool each) {
    for (std::size_t i = 0; each && i < figures.battles.size(); ++i) {
        const kelvarra::BattleOutcome& battle = figures.battles[i];
        std::printf("%-9s seed %2d  races %s  %s  %s\n", mode.c_str(), static_cast<int>(i + 1), battle.races.c_str(),
                    minutes(battle.seconds).c_str(),
                    battle.winner != 0 ? ("side " + std::to_string(battle.winner)).c_str()
                                       : (battle.ended ? "nobody" : "stalled"));
    }
    std::printf(
        "%-9s %d battles, %d ended; length median %s, range %s to %s; wins side 1: %d, side 2: %d, neither: %d\n",
        mode.c_str(), static_cast<int>(figures.battles.size()), figures.ended(),
        minutes(figures.medianSeconds()).c_str(), minutes(figures.shortestSeconds()).c_str(),
        minutes(figures.longestSeconds()).c_str(), figures.winsOf(1), figures.winsOf(2),
        static_cast<int>(figures.battles.size()) - figures.winsOf(1) - figures.winsOf(2));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    int seeds = 50;
    std::string assets = "build/kelvarra!assets";
    std::vector<std::string> modes;
    const bool each = std::erase(arguments, "--each") > 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if ((argument == "--seeds" || argument == "--assets") && i + 1 < arguments.size()) {
            (argument == "--seeds" ? seeds = std::stoi(arguments[i + 1]) : (assets = arguments[i + 1], 0));
            ++i;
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
            report(mode, kelvarra::measure(content, mode, seeds, kFrameLimit), each);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvarra-balance: %s\n", error.what());
        return 1;
    }
}
