/*
 * Reads lines on a thread of its own and pushes each as an SDL mouse event, so the main event loop
 * receives them like any other. The constructor opens the file and starts the reader; the
 * destructor stops it before closing the file.
 */
#include "platform/sdl/PointerFeed.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <sstream>
#include <system_error>

namespace kelvarra::platform {
namespace {

// The longest the reader waits before it looks at the stop request again, and so roughly how long
// destruction may take.
constexpr int kStopCheckMs = 100;

void pushMouse(const std::string& line) {
    std::istringstream fields(line);
    std::string kind;
    int x = 0;
    int y = 0;
    if (!(fields >> kind >> x >> y)) {
        return;
    }
    SDL_Event event{};
    if (kind == "move") {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        // Each move reports the left button as held, so it reads as a drag.
        event.motion.state = SDL_BUTTON_LMASK;
    } else if (kind == "down" || kind == "up") {
        event.type = kind == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = kind == "down" ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    } else {
        return;
    }
    SDL_PushEvent(&event);
}

} // namespace

PointerFeed::PointerFeed(const std::string& path) : m_file(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (m_file < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot read pointer input from " + path);
    }
    m_reader = std::jthread([file = m_file](const std::stop_token& stop) {
        std::string pending;
        std::array<char, 4096> buffer{};
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = file, .events = POLLIN, .revents = 0};
            if (::poll(&waiting, 1, kStopCheckMs) <= 0) {
                continue;
            }
            const ssize_t size = ::read(file, buffer.data(), buffer.size());
            if (size < 0 && errno == EINTR) {
                continue;
            }
            if (size <= 0) {
                return;
            }
            // A read may end in the middle of a line, so the rest waits here: "down 1" and then "0
            // 20\n" give one event at 10, 20. A last line without a newline is not delivered.
            pending.append(buffer.data(), static_cast<std::size_t>(size));
            for (std::size_t newline; (newline = pending.find('\n')) != std::string::npos;) {
                pushMouse(pending.substr(0, newline));
                pending.erase(0, newline + 1);
            }
        }
    });
}

PointerFeed::~PointerFeed() {
    // The reader must be finished before the descriptor is closed, or it could poll a number that
    // has been reused.
    m_reader.request_stop();
    m_reader.join();
    ::close(m_file);
}

} // namespace kelvarra::platform
