/*
 * Draws lists of textured triangles through SDL's renderer and turns encoded pictures and drawings
 * into RGBA images and textures. Textures live in one map under ids that only count up, with 0
 * standing for none. A frame runs through `draw`, which gathers matching pieces into shared vertex
 * and index buffers and hands each batch to SDL, and then `present`, which shows it and paces the
 * loop. `drawInto` takes the same path with a texture as the target. Grey copies are made on
 * demand from the colour texture and dropped when that is redrawn.
 */
#include "platform/sdl/SdlGraphics.h"

#include "engine/core/Log.h"
#include "platform/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <regex>
#include <thread>

namespace kelvarra::platform {
namespace {

SDL_BlendMode blendModeOf(engine::Shader shader) {
    switch (shader) {
    case engine::Shader::Additive:
        return SDL_BLENDMODE_ADD;
    case engine::Shader::Multiply:
        return SDL_BLENDMODE_MUL;
    case engine::Shader::Alpha:
    case engine::Shader::Gray:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

/// Copies a surface of any format into rows of RGBA bytes; empty for null.
engine::Image imageFromSurface(SDL_Surface* surface) {
    engine::Image image;
    if (surface == nullptr) {
        return image;
    }
    SDL_Surface* const converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The surface passed in is owned here and freed whether or not the conversion worked, so
    // callers can pass a loader's result straight in and must not touch it afterwards.
    SDL_FreeSurface(surface);
    if (converted == nullptr) {
        return image;
    }
    image.width = converted->w;
    image.height = converted->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    SDL_LockSurface(converted);
    const auto* const rows = static_cast<const std::uint8_t*>(converted->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row because the surface's `pitch` may include padding, while the image
        // holds exactly four bytes per pixel.
        std::memcpy(image.rgba.data() + y * rowBytes, rows + static_cast<std::size_t>(y) * converted->pitch, rowBytes);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return image;
}

// Throws when SDL cannot make the texture, so a returned pointer is not null. `rgba` must hold
// width × height × 4 bytes without padding between rows.
SDL_Texture* makeTexture(SDL_Renderer* renderer, const std::uint8_t* rgba, int width, int height) {
    SDL_Texture* const texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        throw std::runtime_error(std::string("a texture could not be made: ") + SDL_GetError());
    }
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

/// Gives each clear pixel the colour of its visible neighbours, so that filtering at a shape's edge blends toward the
/// shape's own colour rather than toward the black of nothing.
void bleedIntoClear(std::vector<std::uint8_t>& rgba, int width, int height) {
    // Neighbours are read from an untouched copy. Reading the buffer being written would let
    // colours filled in earlier count for later pixels and smear across the picture; this way the
    // colour reaches one pixel out.
    const std::vector<std::uint8_t> source = rgba;
    const auto at = [width](int x, int y) { return (static_cast<std::size_t>(y) * width + x) * 4; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (source[at(x, y) + 3] != 0) {
                continue;
            }
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height || source[at(nx, ny) + 3] == 0) {
                    continue;
                }
                for (int channel = 0; channel < 3; ++channel) {
                    sum[channel] += source[at(nx, ny) + channel];
                }
                ++count;
            }
            // Averages the visible neighbours: reds of 200 and 100 give 150. Without any, `count`
            // is 0, the loop does not run and the pixel keeps its colour. Alpha is not written, so
            // the pixel stays clear.
            for (int channel = 0; channel < 3 && count > 0; ++channel) {
                rgba[at(x, y) + channel] = static_cast<std::uint8_t>(sum[channel] / count);
            }
        }
    }
}

bool fullyOpaque(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 255) {
            return false;
        }
    }
    return true;
}

/// What a texture holds, copied through a render target; so the pictures need not be kept beside the textures.
std::vector<std::uint8_t> pixelsOf(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    SDL_Texture* const copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) {
        throw std::runtime_error(std::string("a texture could not be read: ") + SDL_GetError());
    }
    // This can run in the middle of a frame or of `drawInto`, so the current target and the
    // texture's blend mode are remembered and put back before any failure is thrown.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetRenderTarget(renderer, copy);
    // Without blending the copy receives the texture's bytes as they are, half-clear pixels
    // included; blending would mix them with whatever the new target holds.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const bool read = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
                      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(renderer, target);
    SDL_DestroyTexture(copy);
    if (!read) {
        throw std::runtime_error(std::string("a texture could not be read: ") + SDL_GetError());
    }
    return rgba;
}

/// Luminance by the usual weights, alpha kept.
std::vector<std::uint8_t> greyed(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> grey(rgba.size());
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // The weights add up to 256, so shifting by 8 divides them out: white stays 255, and pure
        // green becomes 255 × 150 >> 8 = 149.
        const auto luma = static_cast<std::uint8_t>((rgba[i] * 77 + rgba[i + 1] * 150 + rgba[i + 2] * 29) >> 8);
        grey[i] = grey[i + 1] = grey[i + 2] = luma;
        grey[i + 3] = rgba[i + 3];
    }
    return grey;
}

/// The drawing with its root set to fill exactly `width` × `height` pixels, stretched from its view box.
std::string stretchedToFill(std::string_view svg, int width, int height) {
    // Looks for the root's opening tag, passing over longer names that merely begin with the same
    // letters: the name has to be followed by white space or the closing bracket. If no such tag
    // is found, the drawing is returned unchanged.
    std::size_t open = svg.find("<svg");
    while (open != std::string_view::npos && open + 4 < svg.size() &&
           std::isspace(static_cast<unsigned char>(svg[open + 4])) == 0 && svg[open + 4] != '>') {
        open = svg.find("<svg", open + 4);
    }
    const std::size_t close = open == std::string_view::npos ? open : svg.find('>', open);
    if (close == std::string_view::npos) {
        return std::string(svg);
    }
    std::string tag(svg.substr(open + 4, close - open - 4));
    static const std::regex kViewBox(R"re(\sviewBox\s*=\s*"[^"]*")re");
    // The leading white space keeps `stroke-width` and the like from matching. Only the number is
    // captured, so a length of 120px yields 120.
    static const std::regex kLength(R"re(\s(width|height)\s*=\s*"\s*([0-9.eE+-]+)[^"]*")re");
    static const std::regex kSizing(R"re(\s(width|height|preserveAspectRatio)\s*=\s*"[^"]*")re");
    std::string viewBox;
    // Stretching needs a view box to stretch from. A drawing without one gets it from its own
    // width and height, which must be read before `kSizing` strips them from the tag.
    if (!std::regex_search(tag, kViewBox)) {
        std::string lengths[2] = {"0", "0"};
        for (auto match = std::sregex_iterator(tag.begin(), tag.end(), kLength); match != std::sregex_iterator();
             ++match) {
            lengths[(*match)[1] == "width" ? 0 : 1] = (*match)[2];
        }
        viewBox = " viewBox=\"0 0 " + lengths[0] + " " + lengths[1] + "\"";
    }
    tag = std::regex_replace(tag, kSizing, "");
    // A root of width 120 and height 80 without a view box, asked for at 300 by 200, comes out
    // with width 300, height 200, no preserved aspect ratio and the view box 0 0 120 80. Its other
    // attributes follow unchanged.
    return std::string(svg.substr(0, open)) + "<svg width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" preserveAspectRatio=\"none\"" + viewBox + tag + std::string(svg.substr(close));
}

/// Texture positions are clamped: SDL refuses a whole batch for one a rounding error put past the edge.
SDL_Vertex toSdl(const engine::Vertex& vertex) {
    // The packed colour has red in its lowest byte and alpha in its highest: 0x80FF0000 is blue
    // 255 with alpha 128.
    const std::uint32_t c = vertex.color;
    return {{vertex.position.x, vertex.position.y},
            {static_cast<Uint8>(c & 0xffU), static_cast<Uint8>(c >> 8U & 0xffU), static_cast<Uint8>(c >> 16U & 0xffU),
             static_cast<Uint8>(c >> 24U)},
            {std::clamp(vertex.uv.x, 0.0F, 1.0F), std::clamp(vertex.uv.y, 0.0F, 1.0F)}};
}

} // namespace

SdlGraphics::SdlGraphics(std::shared_ptr<SdlContext> context) : m_context(std::move(context)) {
    SDL_RendererInfo info{};
    // Matching the start of the name takes in the OpenGL ES renderers as well. With any other
    // renderer the pointer stays null and `flush` leaves out the GL step.
    if (SDL_GetRendererInfo(m_context->renderer(), &info) == 0 && info.name != nullptr &&
        std::string_view(info.name).starts_with("opengl")) {
        m_glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
}

SdlGraphics::~SdlGraphics() {
    // Textures go before `m_context` is released, since members are destroyed only after this body
    // and SDL textures must not outlive their renderer.
    for (auto& [id, texture] : m_textures) {
        SDL_DestroyTexture(texture.colour);
        if (texture.grey != nullptr) {
            SDL_DestroyTexture(texture.grey);
        }
    }
}

glm::ivec2 SdlGraphics::pixelSize() const {
    return m_context->pixelSize();
}

engine::TextureId SdlGraphics::createTexture(const engine::Image& image) {
    static const std::uint8_t kClear[4] = {0, 0, 0, 0};
    // An image that is empty or has fewer bytes than its size calls for becomes a single clear
    // pixel, so the caller still gets an id that can be drawn.
    const bool empty = image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4;
    Texture texture;
    texture.width = empty ? 1 : image.width;
    texture.height = empty ? 1 : image.height;
    std::vector<std::uint8_t> rgba = empty ? std::vector<std::uint8_t>(kClear, kClear + 4) : image.rgba;
    // Has to be judged before the texture is made, as the pixels are not kept. An opaque picture
    // has no clear pixels, so it skips the bleeding.
    texture.opaque = !empty && fullyOpaque(rgba);
    if (!texture.opaque) {
        bleedIntoClear(rgba, texture.width, texture.height);
    }
    texture.colour = makeTexture(m_context->renderer(), rgba.data(), texture.width, texture.height);
    const engine::TextureId id = m_nextTexture++;
    m_textures.emplace(id, std::move(texture));
    return id;
}

void SdlGraphics::destroyTexture(engine::TextureId id) {
    const auto found = m_textures.find(id);
    if (found == m_textures.end()) {
        return;
    }
    SDL_DestroyTexture(found->second.colour);
    if (found->second.grey != nullptr) {
        SDL_DestroyTexture(found->second.grey);
    }
    m_textures.erase(found);
}

engine::Image SdlGraphics::decodeImage(std::span<const std::byte> bytes) {
    // The stream reads the caller's bytes in place. The 1 passed to `IMG_Load_RW` makes it close
    // the stream, and a picture that cannot be decoded gives null, which becomes an empty image.
    SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return imageFromSurface(IMG_Load_RW(source, 1));
}

engine::Image SdlGraphics::rasteriseSvg(std::string_view svg, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const std::string stretched = stretchedToFill(svg, width, height);
    // `stretched` must stay alive until the stream is closed, because the stream points into it.
    // Unlike the loader in `decodeImage`, this one leaves the closing to the caller.
    SDL_RWops* const source = SDL_RWFromConstMem(stretched.data(), static_cast<int>(stretched.size()));
    engine::Image image = imageFromSurface(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    return image;
}

SDL_Texture* SdlGraphics::textureFor(engine::TextureId id, engine::Shader shader) {
    // Null means drawing with vertex colours alone. An id that is not in the map ends up the same
    // way.
    if (id == 0) {
        return nullptr;
    }
    const auto found = m_textures.find(id);
    if (found == m_textures.end()) {
        return nullptr;
    }
    Texture& texture = found->second;
    if (shader != engine::Shader::Gray) {
        return texture.colour;
    }
    // The first grey draw pays for reading the texture back and uploading a second one; later ones
    // reuse it until `drawInto` or `destroyTexture` drops it.
    if (texture.grey == nullptr) {
        SDL_Renderer* const renderer = m_context->renderer();
        texture.grey =
            makeTexture(renderer, greyed(pixelsOf(renderer, texture.colour, texture.width, texture.height)).data(),
                        texture.width, texture.height);
    }
    return texture.grey;
}

void SdlGraphics::draw(const engine::DrawList& list, engine::Color background) {
    // A frame that was put off must be shown before `drawList` clears the target, or it would be
    // lost.
    showPutOff();
    m_batches = drawList(list, background);
    flush();
}

void SdlGraphics::flush() {
    // SDL queues its commands, so they are first pushed out to GL, and only then is GL told to
    // start on them.
    SDL_RenderFlush(m_context->renderer());
    if (m_glFlush != nullptr) {
        m_glFlush();
    }
}

void SdlGraphics::showPutOff() {
    if (std::exchange(m_showPutOff, false)) {
        SDL_RenderPresent(m_context->renderer());
    }
}

engine::TextureId SdlGraphics::createTarget(glm::ivec2 size) {
    SDL_Texture* const colour =
        SDL_CreateTexture(m_context->renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    // Failure here is logged and returned as 0 rather than thrown as in `makeTexture`, so callers
    // should check the id before drawing into it.
    if (colour == nullptr) {
        engine::log::warning(std::string("a texture to draw into could not be made: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureScaleMode(colour, SDL_ScaleModeLinear);
    Texture texture;
    texture.colour = colour;
    texture.width = size.x;
    texture.height = size.y;
    texture.target = true;
    const engine::TextureId id = m_nextTexture++;
    m_textures.emplace(id, texture);
    return id;
}

void SdlGraphics::drawInto(engine::TextureId target, const engine::DrawList& list, engine::Color background) {
    const auto found = m_textures.find(target);
    if (found == m_textures.end() || !found->second.target) {
        engine::log::error("a texture that was not made to be drawn into was to be drawn into");
        return;
    }
    SDL_Renderer* const renderer = m_context->renderer();
    // The target in use is put back after drawing, so this can be called between other drawing.
    // The batch count is left alone, as it tells of `draw` only.
    SDL_Texture* const frame = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, found->second.colour) != 0) {
        engine::log::error(std::string("a texture could not be drawn into: ") + SDL_GetError());
        return;
    }
    drawList(list, background);
    SDL_SetRenderTarget(renderer, frame);
    Texture& texture = found->second;
    // Every way of blending keeps a full alpha full.
    texture.opaque = background.a >= 1;
    // The grey copy shows what the texture held before; dropping it makes the next grey draw read
    // the new content.
    if (texture.grey != nullptr) {
        SDL_DestroyTexture(std::exchange(texture.grey, nullptr));
    }
}

int SdlGraphics::drawList(const engine::DrawList& list, engine::Color background) {
    SDL_Renderer* const renderer = m_context->renderer();
    SDL_RenderSetClipRect(renderer, nullptr);
    const std::uint32_t clearColour = background.packed();
    SDL_SetRenderDrawColor(renderer, clearColour & 0xffU, clearColour >> 8U & 0xffU, clearColour >> 16U & 0xffU,
                           clearColour >> 24U);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer);
    int batches = 0;

    const auto pieces = list.pieces();
    // Only neighbouring pieces are joined, so the list's order, and with it what covers what, is
    // kept. Pieces with textures 5, 5, 7, 5 and equal shader and clip make three batches. The lead
    // piece matches itself, so every round moves forward.
    for (std::size_t first = 0; first < pieces.size();) {
        const engine::DrawList::Piece& lead = pieces[first];
        m_vertices.clear();
        m_batchIndices.clear();
        std::size_t next = first;
        bool opaque = lead.texture == 0 || opaqueTexture(lead.texture);
        for (; next < pieces.size() && pieces[next].texture == lead.texture && pieces[next].shader == lead.shader &&
               pieces[next].clip == lead.clip;
             ++next) {
            // `appendPiece` stands on the left so that it runs even when `opaque` is already
            // false; the other way round, the piece's vertices would be left out of the batch.
            opaque = appendPiece(list, pieces[next]) && opaque;
        }
        // Fetching a grey texture may switch the render target and back, so it is done before
        // `drawBatch` sets the clip and blend mode.
        drawBatch(textureFor(lead.texture, lead.shader), lead.shader, opaque, lead.clip);
        ++batches;
        first = next;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return batches;
}

/// Copies the vertices that one piece's indices reach into the batch, so that each geometry call sees only its own
/// vertices and a frame costs in proportion to what it draws. A piece's indices reach one run of the list's vertices.
bool SdlGraphics::appendPiece(const engine::DrawList& list, const engine::DrawList::Piece& piece) {
    const auto run = list.indices().subspan(piece.firstIndex, piece.indexCount);
    // An empty run has no lowest or highest index to read. It adds nothing, so it does not spoil
    // the batch's opacity either.
    if (run.empty()) {
        return true;
    }
    const auto [lowest, highest] = std::minmax_element(run.begin(), run.end());
    const std::uint32_t from = *lowest;
    // Shifts indices from the list's numbering to the batch's and may be negative: with 8 vertices
    // gathered and a piece using 20 to 23, the offset is -12 and index 20 becomes 8.
    const int offset = static_cast<int>(m_vertices.size()) - static_cast<int>(from);
    bool opaque = true;
    for (const engine::Vertex& vertex : list.vertices().subspan(from, *highest - from + 1)) {
        m_vertices.push_back(toSdl(vertex));
        opaque = opaque && m_vertices.back().color.a == 255;
    }
    for (const std::uint32_t index : run) {
        m_batchIndices.push_back(static_cast<int>(index) + offset);
    }
    return opaque;
}

bool SdlGraphics::opaqueTexture(engine::TextureId id) const {
    const auto found = m_textures.find(id);
    return found != m_textures.end() && found->second.opaque;
}

void SdlGraphics::drawBatch(SDL_Texture* texture, engine::Shader shader, bool opaque, const glm::ivec4& clip) {
    // Blending an opaque picture gives its own pixels; not blending spares reading the frame beneath.
    const bool blends = !opaque || (shader != engine::Shader::Alpha && shader != engine::Shader::Gray);
    // Additive and multiply change the frame even where the source is opaque, so they keep their
    // blend mode. `opaque` covers both the texture and the vertex colours, as either can let the
    // frame show through.
    const SDL_BlendMode blend = blends ? blendModeOf(shader) : SDL_BLENDMODE_NONE;
    SDL_Renderer* const renderer = m_context->renderer();
    const SDL_Rect clipRect{clip.x, clip.y, clip.z, clip.w};
    // A clip without width or height means no clipping rather than nothing drawn. Setting null
    // also clears the clip left by the batch before.
    SDL_RenderSetClipRect(renderer, clip.z > 0 && clip.w > 0 ? &clipRect : nullptr);
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // state when there is none.
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    if (SDL_RenderGeometry(renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_batchIndices.data(), static_cast<int>(m_batchIndices.size())) != 0) {
        engine::log::error(std::string("drawing failed: ") + SDL_GetError());
    }
}

engine::Image SdlGraphics::readPixels() {
    engine::Image image;
    const glm::ivec2 size = pixelSize();
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    // Reads the target that is set now, so call it after `draw` and before `present`: SDL does not
    // promise the frame's content once it has been shown.
    if (SDL_RenderReadPixels(m_context->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size.x * 4) !=
        0) {
        engine::log::error(std::string("the frame could not be read: ") + SDL_GetError());
        return {};
    }
    return image;
}

void SdlGraphics::present() {
    // A frame that is on time is shown at once, and the wait for the next one gives the driver its time. A late one
    // is shown as the next is drawn: the next frame's work then runs while the driver still draws this one.
    const bool late = m_frameRate > 0 && std::chrono::steady_clock::now() >= m_nextFrame;
    // Lateness is judged before `pace` moves the deadline on. With a frame rate of 0 there is no
    // deadline, and each frame is shown at once.
    if (late) {
        m_showPutOff = true;
    } else {
        SDL_RenderPresent(m_context->renderer());
    }
    pace();
}

void SdlGraphics::pace() {
    if (m_frameRate <= 0) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / m_frameRate));
    const auto now = Clock::now();
    // After a long stall the pace starts afresh rather than rushing to catch up.
    if (m_nextFrame < now - period) {
        // At 60 frames per second the period is about 16.7 ms. A frame 5 ms late keeps the old
        // schedule, so the next is due in about 11.7 ms; one 40 ms late starts anew, with the next
        // due a full period from now.
        m_nextFrame = now;
    }
    // Returns at once when the deadline has passed. Adding the period to the deadline rather than
    // to the time of waking keeps small oversleeps from piling up.
    std::this_thread::sleep_until(m_nextFrame);
    m_nextFrame += period;
}

} // namespace kelvarra::platform
