#pragma once

#include <glm/vec2.hpp>

#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace kelvarra::platform {

struct WindowOptions;

/// SDL itself, the window and its renderer; shared by the devices, and closed with the last of them.
class SdlContext {
public:
    /// Throws NoDisplay.
    explicit SdlContext(const WindowOptions& options);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    SDL_Window* window() const { return m_window; }
    SDL_Renderer* renderer() const { return m_renderer; }

    /// The drawable size in pixels.
    glm::ivec2 pixelSize() const;
    /// Pixels per window unit on each axis.
    glm::vec2 pixelScale() const;

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

} // namespace kelvarra::platform
