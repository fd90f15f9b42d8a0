/*
 * Holds how clear the ground is for one team in a grid of cells, and turns that grid into a
 * picture. A refresh calls reset, which puts every cell back in fog, then reveal for the team's
 * revealers; visibility and image read the result. Grid rows run from the smallest z upwards, so
 * image turns them over.
 */
#include "engine/fog/FogGrid.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {

void FogGrid::reset(const glm::vec2& center, const glm::vec2& size) {
    const glm::vec2 span = glm::max(size, glm::vec2(1e-3F));
    // A side of 64 gives 128 cells of 0.5; a side of 100 would need 200, so it gets 128 larger
    // cells of about 0.78.
    m_cells = glm::clamp(glm::ivec2(glm::ceil(span * kCellsPerUnit)), glm::ivec2(1), glm::ivec2(kMostCells));
    m_cellSize = span / glm::vec2(m_cells);
    m_low = center - span * 0.5F;
    m_visibility.assign(static_cast<std::size_t>(m_cells.x) * m_cells.y, 0.0F);
}

void FogGrid::reveal(const glm::vec2& point, float radius, float innerRadius) {
    if (radius <= 0 || m_visibility.empty()) {
        return;
    }
    const float inner = radius * std::clamp(innerRadius, 0.0F, 1.0F);
    // Both ends are clamped to the grid, so for a circle wholly outside it first passes last and
    // the loops do nothing.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((point - radius - m_low) / m_cellSize)), glm::ivec2(0));
    const glm::ivec2 last =
        glm::min(glm::ivec2(glm::floor((point + radius - m_low) / m_cellSize)), m_cells - glm::ivec2(1));
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const glm::vec2 middle = m_low + (glm::vec2(column, row) + 0.5F) * m_cellSize;
            const glm::vec2 apart = middle - point;
            const float distance = std::sqrt(apart.x * apart.x + apart.y * apart.y);
            if (distance >= radius) {
                continue;
            }
            // With radius 5 and inner 4, a distance of 4.5 gives 0.5. When inner equals radius the
            // first case takes every cell that gets here, so there is no division by zero.
            const float clear = distance <= inner ? 1.0F : (radius - distance) / (radius - inner);
            float& cell = m_visibility[static_cast<std::size_t>(row) * m_cells.x + column];
            // Keeping the larger value makes the order of overlapping circles irrelevant.
            cell = std::max(cell, clear);
        }
    }
}

float FogGrid::visibility(const glm::vec2& point) const {
    // Rounding down puts a point just below m_low in cell -1, outside the grid; a plain cast would
    // put it in cell 0.
    const glm::ivec2 cell(glm::floor((point - m_low) / m_cellSize));
    if (m_visibility.empty() || cell.x < 0 || cell.y < 0 || cell.x >= m_cells.x || cell.y >= m_cells.y) {
        return 0;
    }
    return m_visibility[static_cast<std::size_t>(cell.y) * m_cells.x + cell.x];
}

Image FogGrid::image(const Color& color) const {
    Image picture{m_cells.x, m_cells.y, std::vector<std::uint8_t>(m_visibility.size() * 4)};
    const std::uint32_t packed = color.packed();
    for (int row = 0; row < m_cells.y; ++row) {
        const int from = m_cells.y - 1 - row;
        for (int column = 0; column < m_cells.x; ++column) {
            const float fog = 1 - m_visibility[static_cast<std::size_t>(from) * m_cells.x + column];
            std::uint8_t* const pixel = &picture.rgba[(static_cast<std::size_t>(row) * m_cells.x + column) * 4];
            pixel[0] = packed & 0xffU;
            pixel[1] = (packed >> 8) & 0xffU;
            pixel[2] = (packed >> 16) & 0xffU;
            pixel[3] = static_cast<std::uint8_t>(std::lround(static_cast<float>(packed >> 24) * fog));
        }
    }
    return picture;
}

} // namespace kelvarra::engine
