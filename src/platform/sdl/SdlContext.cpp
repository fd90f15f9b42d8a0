/*
 * Opens SDL, a window and a renderer in that order, and closes them in reverse. The constructor
 * either completes or throws NoDisplay through failOpening, after undoing what it had opened,
 * because the destructor does not run for an object whose constructor threw.
 */
#include "platform/sdl/SdlContext.h"

#include "engine/core/Log.h"
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace kelvarra::platform {
namespace {

[[noreturn]] void failOpening(const std::string& what) {
    // Copied before SDL_Quit, which may discard the error text.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw NoDisplay(what + ": " + reason);
}

SDL_Renderer* makeRenderer(SDL_Window* window) {
    if (SDL_Renderer* const accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        return accelerated;
    }
    engine::log::warning(std::string("drawing without a graphics processor: ") + SDL_GetError());
    // Slower, but draws without a graphics driver. May still be null, which the constructor
    // checks.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

/// SDL falls back to drivers that show nothing when no display answers. They serve only when asked for by name.
bool drawsNowhere() {
    // Needs the video subsystem running, since before that there is no current driver to name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* const asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked);
}

} // namespace

SdlContext::SdlContext(const WindowOptions& options) {
    // Hints come before the subsystems and textures they affect. "1" asks for linear filtering
    // when textures are scaled.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Touches and the mouse are told apart by the input device, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        failOpening("no display could be opened");
    }
    if (drawsNowhere()) {
        // Sets the reason that failOpening reads back, because SDL itself saw no error here.
        SDL_SetError("only the %s driver answered, which shows nothing", SDL_GetCurrentVideoDriver());
        failOpening("no display could be opened");
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                options.size.y, flags);
    if (m_window == nullptr) {
        failOpening("the window could not be opened");
    }
    m_renderer = makeRenderer(m_window);
    if (m_renderer == nullptr) {
        // failOpening shuts down SDL but knows nothing of the window, so it is destroyed first.
        SDL_DestroyWindow(m_window);
        failOpening("the window has no way to draw");
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer, &info);
    engine::log::info(std::string("drawing with ") + info.name + " on " + SDL_GetCurrentVideoDriver());
}

SdlContext::~SdlContext() {
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    IMG_Quit();
    SDL_Quit();
}

glm::ivec2 SdlContext::pixelSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(m_renderer, &size.x, &size.y);
    return size;
}

// 2560 pixels across 1280 window units give 2. An axis with no extent gives 1, which avoids
// dividing by zero.
glm::vec2 SdlContext::pixelScale() const {
    glm::ivec2 units{};
    SDL_GetWindowSize(m_window, &units.x, &units.y);
    const glm::vec2 pixels = pixelSize();
    return {units.x > 0 ? pixels.x / static_cast<float>(units.x) : 1.0F,
            units.y > 0 ? pixels.y / static_cast<float>(units.y) : 1.0F};
}

} // namespace kelvarra::platform
