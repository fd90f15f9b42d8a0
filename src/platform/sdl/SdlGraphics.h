#pragma once

#include "engine/device/GraphicsDevice.h"

#include <chrono>
#include <memory>
#include <unordered_map>

struct SDL_Texture;
struct SDL_Vertex;

namespace kelvarra::platform {

class SdlContext;

/// Draws lists with SDL's renderer, one geometry call for each run of pieces that share texture, shader and clip.
/// Shaders are blend modes; `Gray` draws a grey copy of the texture, made when first needed.
class SdlGraphics final : public engine::GraphicsDevice {
public:
    explicit SdlGraphics(std::shared_ptr<SdlContext> context);
    ~SdlGraphics() override;

    glm::ivec2 pixelSize() const override;
    engine::TextureId createTexture(const engine::Image& image) override;
    void destroyTexture(engine::TextureId texture) override;
    engine::Image decodeImage(std::span<const std::byte> bytes) override;
    engine::Image rasteriseSvg(std::string_view svg, int width, int height) override;
    void draw(const engine::DrawList& list, engine::Color background) override;
    engine::TextureId createTarget(glm::ivec2 size) override;
    void drawInto(engine::TextureId target, const engine::DrawList& list, engine::Color background) override;
    engine::Image readPixels() override;
    void present() override;

    /// Frames per second that `present` waits for; 0 does not wait.
    void setFrameRate(int framesPerSecond) { m_frameRate = framesPerSecond; }
    /// The geometry calls of the last `draw` of the frame.
    int batchesDrawn() const { return m_batches; }

private:
    struct Texture {
        SDL_Texture* colour = nullptr;
        /// Made from the colour texture when first asked for.
        SDL_Texture* grey = nullptr;
        int width = 0;
        int height = 0;
        /// Every pixel's alpha is full, so that drawing it opaque needs no blending.
        bool opaque = false;
        /// Made by `createTarget`, to be drawn on by `drawInto`.
        bool target = false;
    };

    SDL_Texture* textureFor(engine::TextureId id, engine::Shader shader);
    /// Clears what is drawn on now and draws the list there; returns the geometry calls made.
    int drawList(const engine::DrawList& list, engine::Color background);
    /// Returns whether every vertex it added has full alpha.
    bool appendPiece(const engine::DrawList& list, const engine::DrawList::Piece& piece);
    bool opaqueTexture(engine::TextureId id) const;
    /// Draws the batch gathered, without blending when `opaque` leaves blending nothing to do.
    void drawBatch(SDL_Texture* texture, engine::Shader shader, bool opaque, const glm::ivec4& clip);
    /// Sends what is drawn to the renderer's driver now, so that a driver that draws on threads of its own gets on
    /// with it while this thread prepares the next frame.
    void flush();
    /// Shows the frame drawn last, if its showing was put off.
    void showPutOff();
    void pace();

    std::shared_ptr<SdlContext> m_context;
    /// The driver's glFlush when the renderer draws with GL, else null.
    void (*m_glFlush)() = nullptr;
    /// The frame drawn last waits for the next `draw` to be shown: the frame is late, and preparing the next one while
    /// the driver finishes this one is quicker than waiting for it.
    bool m_showPutOff = false;
    std::unordered_map<engine::TextureId, Texture> m_textures;
    engine::TextureId m_nextTexture = 1;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_batchIndices;
    int m_batches = 0;
    int m_frameRate = 60;
    std::chrono::steady_clock::time_point m_nextFrame{};
};

} // namespace kelvarra::platform
