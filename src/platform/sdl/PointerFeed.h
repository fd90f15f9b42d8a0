#pragma once

#include <string>
#include <thread>

namespace kelvarra::platform {

/// Pointer input from a file or pipe, beside the window's own: one event a line, `down X Y`, `move X Y` or `up X Y`,
/// in window units from the top left. Each becomes the mouse's event with the left button, so that it takes the path
/// of real input. What is not such a line is passed over. Reading stops at the end of the file.
class PointerFeed {
public:
    /// Throws std::system_error when `path` cannot be opened.
    explicit PointerFeed(const std::string& path);
    ~PointerFeed();
    PointerFeed(const PointerFeed&) = delete;
    PointerFeed& operator=(const PointerFeed&) = delete;

private:
    int m_file;
    std::jthread m_reader;
};

} // namespace kelvarra::platform
