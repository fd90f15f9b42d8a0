#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Palette.h"

#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kelvarra::engine {

class Engine;
class GraphicsDevice;
struct Image;

/// A texture ready to draw, and what its source says of its size.
struct Picture {
    TextureId texture = 0;
    glm::ivec2 pixels{};    ///< of the texture
    glm::vec2 nativeSize{}; ///< in interface units; 100 are one world unit
    glm::vec4 border{};     ///< nine-slice corners in interface units: left, top, right, bottom
    /// For a part of a sheet: where its joint lies, in interface units from the picture's top left.
    glm::vec2 joint{};
};

/// Turns picture assets into textures and keeps them. Drawings are made plain first (see `DrawingFlattener`). Drawings
/// are rasterised at the size they are shown, rounded up to a step of sizes, so that a steady frame finds every texture
/// made. Pictures that are missing or damaged are logged once and give null. The engine's service, living as long as
/// it.
///
/// What `get` and `part` return lasts until the end of the frame; ask again in the next. A few frames after a scene is
/// loaded singly, the pictures not asked for since are released, and while more texture memory than a bound is kept,
/// the least recently asked for go first; a picture is made again when it is asked for again. Either happens at the
/// start of a frame and spares what the frame before asked for, so no list still to be drawn names a freed texture. A
/// picture that code made lasts until it is replaced or released. The shader asked for changes nothing here: the
/// device draws `Gray` from a grey copy of the same texture.
class Pictures {
public:
    /// The most texture memory that the pictures made from assets keep past a frame, in bytes.
    static constexpr std::size_t kKeptBytes = std::size_t{96} << 20U;

    explicit Pictures(Engine& engine);
    ~Pictures();

    /// The picture at `path` ("Res/....png", a drawing or a real picture) for about `pixelsWide` pixels across.
    const Picture* get(std::string_view path, float pixelsWide, Shader shader = Shader::Alpha);
    /// As `get`, with the drawing's `var(--name)` colours taken from `palette` first.
    const Picture* get(std::string_view path, float pixelsWide, const Palette& palette, Shader shader = Shader::Alpha);
    /// The element `id` of the sheet at `path`, drawn alone with its joint at (0, 0) of its own coordinates.
    const Picture* part(std::string_view path, std::string_view id, float pixelsPerUnit, const Palette& palette);
    /// Native size in interface units without making a texture; zero when missing.
    glm::vec2 nativeSize(std::string_view path);

    /// A texture that code made, kept under `key` until replaced or released.
    const Picture* fromImage(const std::string& key, const Image& image);
    void release(const std::string& key);
    /// The picture that code made under `key`, or null.
    const Picture* made(const std::string& key) const;

    GraphicsDevice& device() const;

    /// How drawings draw a `<use>` of a posed skeleton; until it is set they leave it out with a warning.
    void setSkeletonPainter(SkeletonPainter painter);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace kelvarra::engine
