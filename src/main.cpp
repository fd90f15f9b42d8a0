// Reads the command line, opens the window and runs the application until it quits.

#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "app/services/GameConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "net/NetPacket.pb.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/java/DesktopJavaBridge.h"
#include "platform/sdl/PointerFeed.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/Window.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

using namespace kelvarra;

constexpr const char* kVersion = "1.0.0";
constexpr int kLargeBlock = 256 * 1024;
constexpr const char* kModes[] = {"tutorial", "standard", "speed", "defence", "pick", "face", "team", "online"};

struct Options {
    std::string dataDir;
    std::string size = "1280x720";
    bool fullscreen = false;
    std::string hall;
    std::string updateServer;
    std::string pointerInput;
};

/// The XDG data folder of the game: $XDG_DATA_HOME/kelvarra, else ~/.local/share/kelvarra.
std::filesystem::path defaultDataFolder() {
    if (const char* const xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "kelvarra";
    }
    const char* const home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "kelvarra";
}

/// Splits "HOST:PORT"; throws CLI::ValidationError when it is no such thing.
std::pair<std::string, int> hostAndPort(const std::string& text, const std::string& option) {
    const auto colon = text.rfind(':');
    int port = 0;
    if (colon == std::string::npos || colon == 0 || !(std::istringstream(text.substr(colon + 1)) >> port) ||
        port <= 0 || port > 65535) {
        throw CLI::ValidationError(option, "expects HOST:PORT, not \"" + text + "\"");
    }
    return {text.substr(0, colon), port};
}

glm::ivec2 windowSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char by = 0;
    std::istringstream in(text);
    if (!(in >> width >> by >> height) || by != 'x' || width < 320 || height < 240 || !in.eof()) {
        throw CLI::ValidationError("--size", "expects WIDTHxHEIGHT of at least 320x240, not \"" + text + "\"");
    }
    return {width, height};
}

/// A recording must read as a battle before the window opens.
void checkRecording(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Packet::GameInitPacket recording;
    if (!file || !recording.ParseFromIstream(&file) || recording.players_size() == 0) {
        throw CLI::ValidationError("--replay", "\"" + path + "\" is no recorded battle");
    }
}

/// Keeps other clients off the data folder for as long as this process lives: two clients writing one settings file
/// would lose each other's changes. False when another process holds it; the lock goes with the process, however it
/// ends. A folder where no lock file can be made is let through: what cannot be written there fails on its own.
bool holdDataFolder(const std::filesystem::path& folder) {
    const int lock = open((folder / "client.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0;
}

std::string applicationPath(const char* argument0) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::absolute(argument0) : self).string();
}

} // namespace

int main(int argc, char** argv) {
    // Pictures are rasterised into large buffers that live for a moment. With glibc's sliding threshold, those end
    // up in the heap and keep it resident long after they are freed; mapped alone, they go back at once.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    engine::files::failWritesPastTheSizeLimit();
    Options options;
    CLI::App cli("Kelvarra: real-time card battles.");
    cli.set_version_flag("--version", kVersion);
    cli.add_option("--data-dir", options.dataDir, "Keep downloads, settings and preferences in DIR");
    cli.add_option("--size", options.size, "The window's size, WIDTHxHEIGHT")->capture_default_str();
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--hall", options.hall, "The hall server, HOST:PORT");
    cli.add_option("--update-server", options.updateServer, "The update server, HOST:PORT");
    cli.add_option("--play", LaunchOptions::play, "Go straight to a battle")
        ->check(CLI::IsMember(std::vector<std::string>(std::begin(kModes), std::end(kModes))));
    cli.add_option("--replay", LaunchOptions::replay, "Play a recorded battle")->check(CLI::ExistingFile);
    cli.add_option("--scene", LaunchOptions::scene, "Open a scene once start-up is over");
    cli.add_option("--pointer-input", options.pointerInput,
                   "Also take the mouse's left button from FILE, such as a pipe: lines of \"down X Y\", \"move X Y\" "
                   "or \"up X Y\" in window units from the top left")
        ->check(CLI::ExistingPath);

    glm::ivec2 size{};
    try {
        cli.parse(argc, argv);
        size = windowSize(options.size);
        if (!options.hall.empty()) {
            std::tie(GameConfig::TcpClient, GameConfig::TcpPort) = hostAndPort(options.hall, "--hall");
        }
        if (!options.updateServer.empty()) {
            hostAndPort(options.updateServer, "--update-server");
            GameConfig::Server = options.updateServer;
            LaunchOptions::updateServerGiven = true;
        }
        if (!LaunchOptions::replay.empty()) {
            checkRecording(LaunchOptions::replay);
        }
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }

    const std::filesystem::path dataFolder =
        options.dataDir.empty() ? defaultDataFolder() : std::filesystem::path(options.dataDir);
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        std::cerr << "kelvarra: cannot make the data folder " << dataFolder << ": " << error.message() << '\n';
        return EXIT_FAILURE;
    }
    if (!holdDataFolder(dataFolder)) {
        std::cerr << "kelvarra: another client already uses the data folder " << dataFolder
                  << "; close it, or give this one a folder of its own with --data-dir DIR\n";
        return EXIT_FAILURE;
    }

    const auto window = platform::openWindowOrExplain({.size = size, .fullscreen = options.fullscreen});
    if (!window) {
        return platform::kNoDisplayExitCode;
    }
    std::optional<platform::PointerFeed> pointerFeed;
    if (!options.pointerInput.empty()) {
        pointerFeed.emplace(options.pointerInput);
    }
    engine::Engine engine({.applicationPath = applicationPath(argv[0]), .persistentFolder = dataFolder.string()});
    window->provideTo(engine);
    engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
    engine.provide<engine::JavaBridge>(std::make_shared<platform::DesktopJavaBridge>());
    engine.provide<engine::HttpClient>(std::make_shared<platform::CurlHttpClient>());
    engine.provide<engine::AudioDevice>(std::make_shared<platform::SdlAudio>());
    startApplication(engine);
    platform::runMainLoop(engine, *window);
    return EXIT_SUCCESS;
}
