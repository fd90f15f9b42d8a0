/*
 * Reads one battle file, runs it and writes either its trace, block by block, or a single line
 * with the frame count and the seconds. A wrong command line exits with 2, a failure while running
 * with 1.
 */
#include "trace/Trace.h"

#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage = R"(usage: kelvarra-trace [--time] FILE

Runs the battle in FILE without a window and prints its state after every logic frame.

  --time  print only the number of logic frames and the seconds spent in them
)";

void run(const std::string& path, bool onlyTime) {
    const auto file = kelvarra::BattleFile::read(path);
    if (onlyTime) {
        const kelvarra::BattleTiming timing = kelvarra::timeBattle(file);
        std::printf("%d %.6f\n", timing.frames, timing.seconds);
    } else {
        kelvarra::traceBattle(file, [](std::string_view block) { std::fwrite(block.data(), 1, block.size(), stdout); });
    }
    // Output is buffered, so a full disk may show only at the flush; ferror also catches a write
    // that failed earlier.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        throw std::runtime_error("the output could not be written");
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::erase(arguments, "--help") > 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const bool onlyTime = std::erase(arguments, "--time") > 0;
    // The known options are gone by now, so a leading -- means an unknown one, not a file name.
    if (arguments.size() != 1 || arguments.front().starts_with("--")) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        run(arguments.front(), onlyTime);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvarra-trace: %s\n", error.what());
        return 1;
    }
}
