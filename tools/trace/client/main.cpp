/*
 * Turns the command line into one call of either playOnline or replayRecording and passes its
 * status on as the exit status. Each option is cut out of the argument list together with its
 * value, so what remains must be exactly the battle file. Errors travel as exceptions up to main,
 * which prints them and exits with 1.
 */
#include "trace/client/HeadlessClient.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    R"(usage: kelvarra-headless-client BATTLE --relay ADDRESS:PORT --game ID --player ID [--network-lost-for MS]
       kelvarra-headless-client BATTLE --replay RECORDING

Plays one player of a relayed battle on the field and tables of the battle file BATTLE, without a window, its input
made by a pilot; or replays a recording that the relay wrote. Reports on its output what it has run.

  --network-lost-for MS  the device has no network for MS milliseconds of its clock from the first time that the
                         relay falls silent for too long
)";

// Removes the first occurrence of the option and its value: from {b, --game, 7} it returns 7 and
// leaves {b}. An absent option gives an empty string. An option in last place has no value and
// stays in the list, where run's count then rejects it.
std::string valueOf(std::vector<std::string>& arguments, const std::string& option) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == option) {
            // Copied out first, since the erase destroys or overwrites this element.
            std::string value = arguments[i + 1];
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                            arguments.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            return value;
        }
    }
    return {};
}

int run(std::vector<std::string> arguments) {
    const std::string replay = valueOf(arguments, "--replay");
    const std::string relay = valueOf(arguments, "--relay");
    const std::string game = valueOf(arguments, "--game");
    const std::string player = valueOf(arguments, "--player");
    const std::string networkLostFor = valueOf(arguments, "--network-lost-for");
    if (arguments.size() != 1) {
        throw std::invalid_argument("name one battle file");
    }
    // A replay takes precedence; the online options are then ignored.
    if (!replay.empty()) {
        return kelvarra::replayRecording(arguments.front(), replay);
    }
    // The last colon splits, so an address may hold colons itself: ::1:7000 gives ::1 and 7000.
    const std::size_t colon = relay.rfind(':');
    if (colon == std::string::npos || game.empty() || player.empty()) {
        throw std::invalid_argument("name the relay, the game and the player");
    }
    // std::stoi throws on text that does not start with a number, which also ends in main's
    // handler.
    return kelvarra::playOnline({.battleFile = arguments.front(),
                                 .relayAddress = relay.substr(0, colon),
                                 .relayPort = std::stoi(relay.substr(colon + 1)),
                                 .gameId = std::stoi(game),
                                 .playerId = std::stoi(player),
                                 .networkLostFor = networkLostFor.empty() ? 0 : std::stoi(networkLostFor)});
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.front() == "--help") {
        std::fputs(kUsage, arguments.empty() ? stderr : stdout);
        return arguments.empty() ? 2 : 0;
    }
    try {
        return run(std::move(arguments));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvarra-headless-client: %s\n", error.what());
        return 1;
    }
}
