/*
 * Runs three local servers in one process until SIGINT or SIGTERM. The command line fills in the
 * options, which then go by value to the function that builds the relay, the hall and the update
 * server in that order. The hall is given the relay's `host` to call, and the relay gets a
 * callback that prints a finished battle and may record it. After that the main thread runs the
 * signal handlers.
 */
#include "standin/BattleRelay.h"
#include "standin/Hall.h"
#include "standin/Recording.h"
#include "standin/UpdateServer.h"

#include <CLI/CLI.hpp>
#include <asio/io_context.hpp>
#include <asio/signal_set.hpp>

#include <iostream>

namespace {

using namespace kelvarra::standin;

constexpr int kDefaultHallPort = 2000;
constexpr int kDefaultUpdatePort = 1200;

struct Options {
    Hall::Settings hall{.address = {.port = kDefaultHallPort}};
    BattleRelay::Settings relay;
    ListenAddress update{.port = kDefaultUpdatePort};
    std::string updateFolder;
    std::string recordingFolder;
};

void describeAddresses(CLI::App& app, Options& options) {
    const auto setHost = [&options](const std::string& host) {
        options.hall.address.host = options.relay.address.host = options.update.host = host;
    };
    // An option with a callback has no variable from which to take its default, so the help text
    // is given one by hand.
    app.add_option_function<std::string>("--host", setHost, "This machine's address as the clients reach it")
        ->default_str(options.update.host);
    app.add_option("--hall-port", options.hall.address.port, "TCP port of the hall; 0 picks one");
    app.add_option("--relay-port", options.relay.address.port, "UDP port of the battle relay; 0 picks one");
    app.add_option("--update-port", options.update.port, "HTTP port of the update server; 0 picks one");
    app.add_option("--updates", options.updateFolder, "Folder that the update server serves")
        ->check(CLI::ExistingDirectory);
}

void describeBattles(CLI::App& app, Options& options) {
    const auto setTowers = [&options](const std::vector<int>& towers) {
        options.hall.arsenalTowers.assign(towers.begin(), towers.end());
    };
    app.add_option("--players", options.hall.humansPerBattle, "Clients to wait for; computer players fill the room")
        ->check(CLI::PositiveNumber);
    app.add_option("--map", options.hall.map, "Map of every battle");
    app.add_option_function<std::vector<int>>("--arsenal-towers", setTowers, "Towers that hold an arsenal, from 1");
    app.add_option("--seed", options.hall.seed, "Random seed of every battle, in place of a fresh one");
    app.add_option("--recordings", options.recordingFolder, "Folder to write each finished battle to")
        ->check(CLI::ExistingDirectory);
}

void describeFaults(CLI::App& app, LinkFaults& faults) {
    const auto setJitter = [&faults](unsigned milliseconds) {
        faults.jitter = std::chrono::milliseconds(milliseconds);
    };
    app.add_option("--loss", faults.loss, "Share of the datagrams that is lost")->check(CLI::Range(0.0, 1.0));
    app.add_option("--repeat", faults.repeat, "Share of the datagrams that arrives twice")->check(CLI::Range(0.0, 1.0));
    app.add_option_function<unsigned>("--jitter", setJitter, "Longest delay of a datagram, in milliseconds");
    app.add_option("--fault-seed", faults.seed, "Random seed of these faults");
}

void announce(const BattleReport& report, const std::string& recordingFolder) {
    // Emptiness is tested first, so `resultsAgree` counts only when somebody has reported.
    const char* const verdict = report.results.empty() ? "abandoned"
                                : report.resultsAgree  ? "results agree"
                                                       : "RESULTS DIFFER";
    std::cout << "battle " << report.gameId << ": " << verdict << " (" << report.results.size() << " reported)"
              << std::endl;
    if (!recordingFolder.empty()) {
        // A recording that cannot be written costs a line of output, not the servers: the error
        // goes no further than this function.
        try {
            std::cout << "recorded " << writeRecording(report, recordingFolder).string() << std::endl;
        } catch (const std::runtime_error& error) {
            std::cout << error.what() << std::endl;
        }
    }
}

/// SIGUSR1 makes the relay fall silent, SIGUSR2 brings it back.
void obeySilenceSignals(asio::signal_set& signals, BattleRelay& relay) {
    // One wait delivers one signal, so the handler arms the next wait itself. An error means that
    // the wait was cancelled, and then the chain ends.
    signals.async_wait([&signals, &relay](asio::error_code error, int signal) {
        if (error) {
            return;
        }
        relay.setSilent(signal == SIGUSR1);
        std::cout << (signal == SIGUSR1 ? "relay silent" : "relay back") << std::endl;
        obeySilenceSignals(signals, relay);
    });
}

void serveUntilInterrupted(Options options) {
    asio::io_context io;
    asio::signal_set interrupts(io, SIGINT, SIGTERM);
    interrupts.async_wait([&io](asio::error_code, int) { io.stop(); });
    asio::signal_set silence(io, SIGUSR1, SIGUSR2);

    // Set here and not in `main`, because the callback keeps a reference to `options` and this
    // parameter is where they finally live. It must be in place before the relay is given its
    // settings.
    options.relay.onBattleOver = [&options](const BattleReport& report) { announce(report, options.recordingFolder); };
    BattleRelay relay(options.relay);
    // Locals are destroyed in reverse, so the hall, which is given a pointer to the relay, goes
    // before it.
    const Hall hall(options.hall, std::bind_front(&BattleRelay::host, &relay));
    const UpdateServer updates(options.update, options.updateFolder);
    obeySilenceSignals(silence, relay);

    const std::string& host = options.update.host;
    std::cout << "relay on port " << relay.port() << "; start clients with --hall " << host << ':' << hall.port()
              << " --update-server " << host << ':' << updates.port() << std::endl;
    // A wait for the silence signals stays pending, so it takes `io.stop()` to make `run` return.
    io.run();
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Local stand-ins for Kelvarra's hall, battle and update servers.");
    app.footer("SIGUSR1 makes the battle relay fall silent in both directions, SIGUSR2 brings it back.");
    // New options copy these defaults when they are added, so this has to come before the describe
    // calls.
    app.option_defaults()->always_capture_default();
    Options options;
    describeAddresses(app, options);
    describeBattles(app, options);
    describeFaults(app, options.relay.faults);
    // Returns from `main` on a parse error and also after --help, so no server starts then.
    CLI11_PARSE(app, argc, argv);
    serveUntilInterrupted(std::move(options));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kelvarra-standin: " << error.what() << '\n';
    return EXIT_FAILURE;
}
