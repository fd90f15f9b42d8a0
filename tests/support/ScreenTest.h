#pragma once

#include "engine/assets/Assets.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/Color.h"
#include "engine/render/Rendering.h"
#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/Window.h"
#include "support/CountingGraphics.h"
#include "support/EngineTest.h"

#include <glm/common.hpp>

#include <cstdlib>
#include <filesystem>

namespace kelvarra::test {

/// An engine that draws into an offscreen window of `m_size` pixels, with a stepped clock (`runFrames`), input that
/// the test feeds, and the frame to read back. Pixels are looked up from the bottom left, as screen positions are.
class ScreenTest : public EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        m_window = std::make_unique<platform::Window>(platform::WindowOptions{.size = m_size, .frameRate = 0});
        m_graphics = std::make_shared<CountingGraphics>(m_window->graphics());
        m_engine.provide<engine::GraphicsDevice>(m_graphics);
        m_engine.provide<engine::InputDevice>(m_input);
        engine::installRendering(m_engine);
    }

    /// Lets the engine read the content that the build packed, as the application does beside itself.
    void readPackedContent() const {
        std::filesystem::create_directories(m_folder / "game");
        std::filesystem::create_directory_symlink(KELVARRA_BINARY_DIR "/kelvarra!assets", m_installed);
    }

    void feed(engine::InputEvent event) { m_input->push(std::move(event)); }

    /// Keeps `bytes` as the asset at `path`, such as a drawing at "Res/Test/dot.png".
    void addAsset(const std::string& path, std::string bytes) { m_engine.assets().add({path, std::move(bytes)}); }

    /// The frame drawn last.
    engine::Image frame() { return m_graphics->readPixels(); }

    /// The colour of the pixel `screen` pixels from the bottom left of the last frame, each channel 0 to 255.
    glm::ivec4 pixel(glm::ivec2 screen) { return pixelIn(frame(), screen); }
    static glm::ivec4 pixelIn(const engine::Image& image, glm::ivec2 screen) {
        const int row = image.height - 1 - screen.y;
        if (screen.x < 0 || screen.x >= image.width || row < 0 || row >= image.height) {
            return {-1, -1, -1, -1};
        }
        const std::uint8_t* const at = &image.rgba[(static_cast<std::size_t>(row) * image.width + screen.x) * 4];
        return {at[0], at[1], at[2], at[3]};
    }

    /// Saves the last frame as build/test-pictures/`name`.png, to look at; returns the path.
    std::string savePicture(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(KELVARRA_BINARY_DIR) / "test-pictures";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        platform::savePng(frame(), path);
        return path;
    }

    glm::ivec2 m_size{1280, 720};
    std::unique_ptr<platform::Window> m_window;
    std::shared_ptr<CountingGraphics> m_graphics;
    std::shared_ptr<engine::ScriptedInputDevice> m_input = std::make_shared<engine::ScriptedInputDevice>();
};

/// Near enough, in 0 to 255 per channel, for colours that pass through filtering and blending.
inline bool near(glm::ivec4 actual, glm::ivec4 wanted, int tolerance = 6) {
    const glm::ivec4 off = glm::abs(actual - wanted);
    return off.x <= tolerance && off.y <= tolerance && off.z <= tolerance && off.w <= tolerance;
}

} // namespace kelvarra::test
