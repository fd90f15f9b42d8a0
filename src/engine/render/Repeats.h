#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <span>

namespace kelvarra::engine {

/// No piece repeats its picture more than this often on a side; beyond it the picture stretches over the rest.
inline constexpr int kMostRepeats = 64;

/// Adds triangles whose texture positions may run past 0 to 1, which repeats the picture: as the device shows each
/// texture once, every triangle is cut where a repeat begins, and each part shows its share of the picture. Triangles
/// that stay within one repeat go on whole. Texture positions within a thousandth of a seam count as on it.
void addRepeating(DrawList& list, const SortKey& key, TextureId texture, Shader shader,
                  std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                  glm::ivec4 clip = {0, 0, 0, 0});

} // namespace kelvarra::engine
