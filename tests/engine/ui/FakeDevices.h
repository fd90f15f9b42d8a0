#pragma once

#include "engine/device/FontDevice.h"
#include "engine/device/GraphicsDevice.h"

#include <cmath>
#include <map>

namespace kelvarra::test {

/// A font whose every character is a box half its size wide, so that a layout's numbers can be worked out by hand.
/// "A" before "V" kerns by −2 pixels; U+E000 is a character it lacks.
class BoxFont final : public engine::FontDevice {
public:
    engine::FontMetrics metrics(int pixelSize) override {
        const auto size = static_cast<float>(pixelSize);
        return {size * 0.8F, size * 0.2F, size * 1.25F};
    }
    engine::Glyph glyph(char32_t character, int pixelSize, bool bold) override {
        ++drawn;
        engine::Glyph glyph;
        glyph.advance = std::round(static_cast<float>(pixelSize) * 0.5F);
        if (character == U' ' || character == 0xE000) {
            return glyph;
        }
        const int width = std::max(1, pixelSize * 2 / 5) + (bold ? 1 : 0);
        const int height = std::max(1, pixelSize * 3 / 5);
        glyph.image = {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
        glyph.offset = {0, -height};
        return glyph;
    }
    float kerning(char32_t left, char32_t right, int /*pixelSize*/) override {
        return left == U'A' && right == U'V' ? -2.0F : 0.0F;
    }

    int drawn = 0;
};

/// A graphics device that keeps the images it is given and draws nothing.
class FakeGraphics final : public engine::GraphicsDevice {
public:
    glm::ivec2 pixelSize() const override { return size; }
    engine::TextureId createTexture(const engine::Image& image) override {
        textures.emplace(++m_last, image);
        ++made;
        return m_last;
    }
    void destroyTexture(engine::TextureId texture) override { textures.erase(texture); }
    engine::Image decodeImage(std::span<const std::byte> /*bytes*/) override { return {}; }
    engine::Image rasteriseSvg(std::string_view /*svg*/, int /*width*/, int /*height*/) override { return {}; }
    void draw(const engine::DrawList& /*list*/, engine::Color /*background*/) override {}
    engine::TextureId createTarget(glm::ivec2 target) override {
        textures.emplace(++m_last, engine::Image{target.x, target.y, {}});
        return m_last;
    }
    void drawInto(engine::TextureId /*target*/, const engine::DrawList& /*list*/,
                  engine::Color /*background*/) override {}
    engine::Image readPixels() override { return {}; }
    void present() override {}

    glm::ivec2 size{1920, 1080};
    std::map<engine::TextureId, engine::Image> textures;
    int made = 0;

private:
    engine::TextureId m_last = 0;
};

} // namespace kelvarra::test
