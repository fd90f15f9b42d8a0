#pragma once

#include "engine/device/GraphicsDevice.h"
#include "engine/device/InputDevice.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace kelvarra::engine {
class Engine;
}

namespace kelvarra::platform {

struct WindowOptions {
    std::string title = "Kelvarra";
    glm::ivec2 size{1280, 720}; ///< in the window system's units, before any high-density scaling
    bool fullscreen = false;
    /// Frames per second that `present` waits for; 0 does not wait, as a test wants.
    int frameRate = 60;
};

/// Thrown when no display can be opened.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the client's main returns when there is no display.
inline constexpr int kNoDisplayExitCode = 3;

class SdlGraphics;
class SdlInput;

/// A resizable, high-density window with its drawing and input devices. `SDL_VIDEODRIVER=offscreen` gives one that
/// draws real pictures with no display. One exists at a time.
class Window {
public:
    /// Throws NoDisplay when there is no display, or the window or its renderer cannot be made.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    std::shared_ptr<SdlGraphics> graphics() const { return m_graphics; }
    std::shared_ptr<SdlInput> input() const { return m_input; }

    /// Gives the engine this window's devices, as `GraphicsDevice` and `InputDevice`.
    void provideTo(engine::Engine& engine) const;

private:
    std::shared_ptr<SdlGraphics> m_graphics;
    std::shared_ptr<SdlInput> m_input;
};

/// Opens the window, or says on standard error why there is no display and returns null; main then returns
/// `kNoDisplayExitCode`.
std::unique_ptr<Window> openWindowOrExplain(const WindowOptions& options);

/// Runs frames of real time until the engine quits: each frame, then the picture shown at the engine's frame rate.
void runMainLoop(engine::Engine& engine, const Window& window);

/// Writes `image` as a PNG file. Throws std::runtime_error on failure.
void savePng(const engine::Image& image, const std::string& path);

} // namespace kelvarra::platform
