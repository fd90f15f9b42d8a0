#pragma once

#include "engine/render/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace kelvarra::engine {

/// A texture that the graphics device made; 0 stands for plain white.
using TextureId = std::uint32_t;

/// How a triangle's colour meets what is already drawn. `Gray` is drawn as `Alpha` from a grey copy of the picture.
enum class Shader : std::uint8_t { Alpha, Additive, Multiply, Gray };

/// Back to front. Interface canvases come after all of them.
enum class SortingLayer : std::uint8_t { Terrain, GroundLayer, Shadows, Default, Fog, Overlay };

struct Vertex {
    glm::vec2 position;               ///< pixels from the top left of the target
    glm::vec2 uv;                     ///< 0 to 1 across the texture
    std::uint32_t color = 0xffffffff; ///< as `Color::packed`
};

/// Where a piece goes among the others: by layer, then order, then the order in which they were added.
struct SortKey {
    std::uint8_t pass = 0; ///< one camera or canvas after another, in the order they draw
    SortingLayer layer = SortingLayer::Default;
    std::int32_t order = 0;
};

/// One frame's textured triangles, sorted once before the device draws them.
class DrawList {
public:
    struct Piece {
        SortKey key;
        std::uint32_t sequence = 0;
        TextureId texture = 0;
        Shader shader = Shader::Alpha;
        /// Pixel rectangle outside which nothing of the piece shows: x, y from the top left, width, height; all zero
        /// when unclipped.
        glm::ivec4 clip{0, 0, 0, 0};
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void clear();

    /// Adds triangles whose indices count from the first of `vertices`.
    void add(const SortKey& key, TextureId texture, Shader shader, std::span<const Vertex> vertices,
             std::span<const std::uint32_t> indices, glm::ivec4 clip = {0, 0, 0, 0});
    /// Adds the quad of four corners given clockwise from the top left.
    void addQuad(const SortKey& key, TextureId texture, Shader shader, const Vertex (&corners)[4],
                 glm::ivec4 clip = {0, 0, 0, 0});

    /// Clips every piece from the `first` on to `clip`, as a camera does to its viewport.
    void clipFrom(std::size_t first, glm::ivec4 clip);

    /// Adds the pieces of `other`, in its present order, under `key`, each keeping its clip. This is how a list drawn
    /// apart, such as a camera shown inside the interface, takes the place of one piece among the others.
    void addList(const SortKey& key, const DrawList& other);

    /// Puts the pieces in drawing order; stable, so equal keys keep the order of adding.
    void sort();

    std::span<const Piece> pieces() const { return m_pieces; }
    std::span<const Vertex> vertices() const { return m_vertices; }
    std::span<const std::uint32_t> indices() const { return m_indices; }

private:
    std::vector<Piece> m_pieces;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace kelvarra::engine
