/*
 * Opens the game's window, joins it to the engine, and drives the frame loop. One SDL context is
 * made first and handed to both the drawing and the input device, which `provideTo` then registers
 * under their engine interfaces. A caller opens the window through `openWindowOrExplain`, provides
 * it to the engine, and hands both to `runMainLoop`. `savePng` stands apart and needs no window
 * object.
 */
#include "platform/sdl/Window.h"

#include "engine/core/Engine.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/SdlInput.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <iostream>

namespace kelvarra::platform {

Window::Window(const WindowOptions& options) {
    const auto context = std::make_shared<SdlContext>(options);
    m_graphics = std::make_shared<SdlGraphics>(context);
    m_graphics->setFrameRate(options.frameRate);
    m_input = std::make_shared<SdlInput>(context);
}

Window::~Window() = default;

void Window::provideTo(engine::Engine& engine) const {
    engine.provide<engine::GraphicsDevice>(m_graphics);
    engine.provide<engine::InputDevice>(m_input);
}

std::unique_ptr<Window> openWindowOrExplain(const WindowOptions& options) {
    // Other exceptions pass through to the caller; a null result therefore means NoDisplay and
    // nothing else.
    try {
        return std::make_unique<Window>(options);
    } catch (const NoDisplay& failure) {
        std::cerr
            << "kelvarra: " << failure.what()
            << ".\nThe game needs a display. Set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to draw "
               "without one.\n";
        return nullptr;
    }
}

void runMainLoop(engine::Engine& engine, const Window& window) {
    using Clock = std::chrono::steady_clock;
    // A steady clock does not jump when the system time is changed, so no frame sees a negative
    // step. The first step is close to zero.
    auto last = Clock::now();
    while (!engine.quitting()) {
        const auto now = Clock::now();
        // The step runs from the start of one frame to the start of the next, so it includes the
        // wait in `present`: about 0.0167 at 60 frames per second. Nothing here caps it after a
        // long stall.
        engine.frame(std::chrono::duration<float>(now - last).count());
        last = now;
        // Read again after each frame, so a rate changed during the frame already governs this
        // `present`.
        window.graphics()->setFrameRate(engine.time().targetFrameRate());
        window.graphics()->present();
    }
}

void savePng(const engine::Image& image, const std::string& path) {
    // The surface borrows the image's pixels, so `image` must outlive it and hold width * 4 bytes
    // per row, 5120 for a width of 1280. SDL takes a non-const pointer, but saving just reads.
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("the picture cannot be saved: ") + SDL_GetError());
    }
    const int failed = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is tested, so that the throw below does not leak it. The borrowed
    // pixels stay with `image`.
    SDL_FreeSurface(surface);
    if (failed != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

} // namespace kelvarra::platform
