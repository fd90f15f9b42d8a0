#pragma once

#include "engine/device/GraphicsDevice.h"

namespace kelvarra::test {

/// A graphics device that takes every picture and draw list and shows nothing, so that cameras, culling and
/// visibility run as on a screen without a window, and benchmarks time only the engine's own work.
class NullGraphics final : public engine::GraphicsDevice {
public:
    glm::ivec2 pixelSize() const override { return {1280, 720}; }
    engine::TextureId createTexture(const engine::Image& /*image*/) override { return ++m_lastTexture; }
    void destroyTexture(engine::TextureId /*texture*/) override {}
    engine::Image decodeImage(std::span<const std::byte> /*bytes*/) override {
        return {4, 4, std::vector<std::uint8_t>(64)};
    }
    engine::Image rasteriseSvg(std::string_view /*svg*/, int width, int height) override {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    }
    void draw(const engine::DrawList& list, engine::Color /*background*/) override {
        pieces = list.pieces().size();
        vertices = list.vertices().size();
    }
    engine::TextureId createTarget(glm::ivec2 /*size*/) override { return ++m_lastTexture; }
    void drawInto(engine::TextureId /*target*/, const engine::DrawList& /*list*/,
                  engine::Color /*background*/) override {}
    engine::Image readPixels() override { return {}; }
    void present() override {}

    /// What the last frame drew.
    std::size_t pieces = 0;
    std::size_t vertices = 0;

private:
    engine::TextureId m_lastTexture = 0;
};

} // namespace kelvarra::test
