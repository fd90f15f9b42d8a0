/*
 * Gathers triangles into one shared vertex array and one shared index array, while each piece
 * records the index range it owns. Clipping and sorting touch only the pieces, so those ranges
 * stay valid until everything is cleared together.
 */
#include "engine/render/DrawList.h"

#include <glm/common.hpp>

#include <algorithm>
#include <tuple>

namespace kelvarra::engine {

void DrawList::clear() {
    m_pieces.clear();
    m_vertices.clear();
    m_indices.clear();
}

void DrawList::add(const SortKey& key, TextureId texture, Shader shader, std::span<const Vertex> vertices,
                   std::span<const std::uint32_t> indices, glm::ivec4 clip) {
    if (indices.empty()) {
        return;
    }
    // Taken before the vertices go in: with 4 already held, a quad's 0, 1, 2, 0, 2, 3 become 4, 5,
    // 6, 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    Piece piece{key,
                static_cast<std::uint32_t>(m_pieces.size()),
                texture,
                shader,
                clip,
                static_cast<std::uint32_t>(m_indices.size()),
                static_cast<std::uint32_t>(indices.size())};
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) {
        m_indices.push_back(base + index);
    }
    m_pieces.push_back(piece);
}

void DrawList::addQuad(const SortKey& key, TextureId texture, Shader shader, const Vertex (&corners)[4],
                       glm::ivec4 clip) {
    static constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    add(key, texture, shader, corners, kQuad, clip);
}

void DrawList::clipFrom(std::size_t first, glm::ivec4 clip) {
    for (std::size_t i = first; i < m_pieces.size(); ++i) {
        glm::ivec4& own = m_pieces[i].clip;
        if (own.z <= 0 || own.w <= 0) {
            own = clip;
            continue;
        }
        const glm::ivec2 low = glm::max(glm::ivec2(own), glm::ivec2(clip));
        const glm::ivec2 high =
            glm::min(glm::ivec2(own) + glm::ivec2(own.z, own.w), glm::ivec2(clip) + glm::ivec2(clip.z, clip.w));
        // An empty overlap keeps one pixel, since a zero size would read as unclipped: {0, 0, 10,
        // 10} against {20, 0, 10, 10} gives {20, 0, 1, 10}.
        own = {low, glm::max(high - low, glm::ivec2(1))};
    }
}

void DrawList::addList(const SortKey& key, const DrawList& other) {
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), other.m_vertices.begin(), other.m_vertices.end());
    for (const Piece& piece : other.m_pieces) {
        Piece added = piece;
        added.key = key;
        // All added pieces share one key, so fresh sequence numbers alone hold them in the order
        // of the other list.
        added.sequence = static_cast<std::uint32_t>(m_pieces.size());
        added.firstIndex = static_cast<std::uint32_t>(m_indices.size());
        for (std::uint32_t i = 0; i < piece.indexCount; ++i) {
            m_indices.push_back(base + other.m_indices[piece.firstIndex + i]);
        }
        m_pieces.push_back(added);
    }
}

void DrawList::sort() {
    std::ranges::sort(m_pieces, [](const Piece& left, const Piece& right) {
        // The sequence differs for every piece, which gives equal keys a fixed order although the
        // sort itself is not stable.
        return std::tie(left.key.pass, left.key.layer, left.key.order, left.sequence) <
               std::tie(right.key.pass, right.key.layer, right.key.order, right.sequence);
    });
}

} // namespace kelvarra::engine
