#pragma once

#include "engine/device/GraphicsDevice.h"

#include <glm/vec2.hpp>

#include <vector>

namespace kelvarra::engine {

/// How much of the ground one team sees, in cells over a level rectangle: 0 is fog, 1 is clear.
class FogGrid {
public:
    /// Cells a world unit, and the most on a side, which keep the texture small.
    static constexpr float kCellsPerUnit = 2;
    static constexpr int kMostCells = 128;

    /// Covers `size` (x and z) around `center`, all in fog.
    void reset(const glm::vec2& center, const glm::vec2& size);
    /// Clears a circle: fully within `innerRadius` × `radius`, fading to fog at `radius`.
    void reveal(const glm::vec2& point, float radius, float innerRadius);

    /// Of the cell under `point`; outside the rectangle everything is fog.
    float visibility(const glm::vec2& point) const;
    /// `color` where there is fog, clear where there is none; the first row lies at the far edge (largest z).
    Image image(const Color& color) const;

    glm::ivec2 cells() const { return m_cells; }

private:
    glm::vec2 m_low{0};
    glm::vec2 m_cellSize{1};
    glm::ivec2 m_cells{0};
    std::vector<float> m_visibility;
};

} // namespace kelvarra::engine
