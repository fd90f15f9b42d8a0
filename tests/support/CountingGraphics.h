/*
 * Wraps another graphics device: a call that is counted raises its counter first and is then
 * forwarded, with its result handed back unchanged. Beside the counters, a map from texture id to
 * bytes follows what is alive; createTexture and createTarget fill it and destroyTexture empties
 * it. The class never sets a counter back, so a test compares values from before and after the
 * frames it looks at, or resets them itself.
 */
#pragma once

#include "engine/device/GraphicsDevice.h"

#include <cstddef>
#include <map>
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
    int targetsDrawn = 0;
    /// False makes it a device that cannot draw into a texture.
    bool drawsIntoTextures = true;

    /// The textures that live, and their bytes at four to a pixel.
    std::size_t liveTextures() const { return m_live.size(); }
    std::size_t liveBytes() const {
        std::size_t bytes = 0;
        for (const auto& [texture, size] : m_live) {
            bytes += size;
        }
        return bytes;
    }

    glm::ivec2 pixelSize() const override { return m_device->pixelSize(); }
    engine::TextureId createTexture(const engine::Image& image) override {
        ++texturesMade;
        const engine::TextureId texture = m_device->createTexture(image);
        // Widening to size_t before multiplying keeps a large picture from overflowing int. An
        // image of 100 by 50 pixels is entered as 20000 bytes.
        m_live[texture] =
            std::size_t{4} * static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
        return texture;
    }
    void destroyTexture(engine::TextureId texture) override {
        ++texturesDestroyed;
        // Erasing an id that the map does not hold changes nothing, but the call is still counted
        // and forwarded.
        m_live.erase(texture);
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
    engine::TextureId createTarget(glm::ivec2 size) override {
        // Returning before the map is touched keeps a refused target out of the live textures and
        // bytes.
        if (!drawsIntoTextures) {
            return 0;
        }
        const engine::TextureId texture = m_device->createTarget(size);
        // A target counts as live memory but not in texturesMade, while destroying it does raise
        // texturesDestroyed.
        m_live[texture] = std::size_t{4} * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
        return texture;
    }
    void drawInto(engine::TextureId target, const engine::DrawList& list, engine::Color background) override {
        ++targetsDrawn;
        m_device->drawInto(target, list, background);
    }
    engine::Image readPixels() override { return m_device->readPixels(); }
    void present() override { m_device->present(); }

private:
    std::shared_ptr<engine::GraphicsDevice> m_device;
    std::map<engine::TextureId, std::size_t> m_live;
};

} // namespace kelvarra::test
