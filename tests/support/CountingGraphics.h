#pragma once

#include "engine/device/GraphicsDevice.h"

#include <memory>

namespace kelvarra::test {

/// Passes everything to another device and counts the costly calls, so that a test can see a steady frame make none.
class CountingGraphics final : public engine::GraphicsDevice {
public:
    explicit CountingGraphics(std::shared_ptr<engine::GraphicsDevice> device) : m_device(std::move(device)) {}

    int texturesMade = 0;
    int texturesDestroyed = 0;
    int imagesDecoded = 0;
    int drawingsRasterised = 0;
    int framesDrawn = 0;

    glm::ivec2 pixelSize() const override { return m_device->pixelSize(); }
    engine::TextureId createTexture(const engine::Image& image) override {
        ++texturesMade;
        return m_device->createTexture(image);
    }
    void destroyTexture(engine::TextureId texture) override {
        ++texturesDestroyed;
        m_device->destroyTexture(texture);
    }
    engine::Image decodeImage(std::span<const std::byte> bytes) override {
        ++imagesDecoded;
        return m_device->decodeImage(bytes);
    }
    engine::Image rasteriseSvg(std::string_view svg, int width, int height) override {
        ++drawingsRasterised;
        return m_device->rasteriseSvg(svg, width, height);
    }
    void draw(const engine::DrawList& list, engine::Color background) override {
        ++framesDrawn;
        m_device->draw(list, background);
    }
    engine::Image readPixels() override { return m_device->readPixels(); }
    void present() override { m_device->present(); }

private:
    std::shared_ptr<engine::GraphicsDevice> m_device;
};

} // namespace kelvarra::test
