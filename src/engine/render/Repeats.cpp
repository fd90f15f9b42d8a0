#include "engine/render/Repeats.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kelvarra::engine {
namespace {

/// Texture positions this close past a seam are rounding, not the start of another repeat.
constexpr float kSeamSlack = 1e-3F;

/// A triangle clipped to one repeat: four edges cut it, so it keeps at most seven corners.
struct Polygon {
    std::array<Vertex, 8> corners;
    std::size_t count = 0;

    void push(const Vertex& vertex) { corners[count++] = vertex; }
};

std::uint32_t mixColour(std::uint32_t from, std::uint32_t to, float t) {
    std::uint32_t mixed = 0;
    for (std::uint32_t shift = 0; shift < 32; shift += 8) {
        const auto a = static_cast<float>(from >> shift & 0xffU);
        const auto b = static_cast<float>(to >> shift & 0xffU);
        mixed |= static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << shift;
    }
    return mixed;
}

/// Orders the ends of an edge the same way whichever triangle walks it, so that neighbours cut it at the same point.
bool comesFirst(const Vertex& a, const Vertex& b) {
    if (a.uv.x != b.uv.x) {
        return a.uv.x < b.uv.x;
    }
    if (a.uv.y != b.uv.y) {
        return a.uv.y < b.uv.y;
    }
    return a.position.x != b.position.x ? a.position.x < b.position.x : a.position.y < b.position.y;
}

/// Where the edge from `a` to `b` meets the texture position `seam` along `axis` (0 across, 1 down).
Vertex crossing(const Vertex& a, const Vertex& b, int axis, float seam) {
    const Vertex& from = comesFirst(a, b) ? a : b;
    const Vertex& to = comesFirst(a, b) ? b : a;
    const float t = (seam - from.uv[axis]) / (to.uv[axis] - from.uv[axis]);
    Vertex cut{glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
               mixColour(from.color, to.color, t)};
    cut.uv[axis] = seam;
    return cut;
}

/// Keeps the part of `shape` on one side of the seam: at or past it when `beyond`, else at or before it.
Polygon clipped(const Polygon& shape, int axis, float seam, bool beyond) {
    Polygon kept;
    const auto inside = [&](const Vertex& vertex) {
        return beyond ? vertex.uv[axis] >= seam : vertex.uv[axis] <= seam;
    };
    for (std::size_t i = 0; i < shape.count; ++i) {
        const Vertex& a = shape.corners[i];
        const Vertex& b = shape.corners[(i + 1) % shape.count];
        if (inside(a)) {
            kept.push(a);
        }
        if (inside(a) != inside(b)) {
            kept.push(crossing(a, b, axis, seam));
        }
    }
    return kept;
}

/// The first and last repeat that texture positions from `least` to `most` reach into.
glm::ivec2 repeatsSpanned(float least, float most) {
    const auto first = static_cast<int>(std::floor(least + kSeamSlack));
    const auto last = static_cast<int>(std::ceil(most - kSeamSlack)) - 1;
    return {first, std::max(first, last)};
}

bool withinOneRepeat(std::span<const Vertex> vertices) {
    return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& vertex) {
        return vertex.uv.x >= -kSeamSlack && vertex.uv.x <= 1 + kSeamSlack && vertex.uv.y >= -kSeamSlack &&
               vertex.uv.y <= 1 + kSeamSlack;
    });
}

/// Texture positions that run over more than `kMostRepeats` repeats are drawn together toward their least.
void squeeze(std::vector<Vertex>& vertices, int axis) {
    float least = vertices.front().uv[axis];
    float most = least;
    for (const Vertex& vertex : vertices) {
        least = std::min(least, vertex.uv[axis]);
        most = std::max(most, vertex.uv[axis]);
    }
    const float start = std::floor(least);
    if (most - start <= kMostRepeats) {
        return;
    }
    const float factor = kMostRepeats / (most - start);
    for (Vertex& vertex : vertices) {
        vertex.uv[axis] = start + (vertex.uv[axis] - start) * factor;
    }
}

class Cutter {
public:
    void cut(const Vertex& a, const Vertex& b, const Vertex& c) {
        const glm::vec2 least = glm::min(glm::min(a.uv, b.uv), c.uv);
        const glm::vec2 most = glm::max(glm::max(a.uv, b.uv), c.uv);
        const glm::ivec2 columns = repeatsSpanned(least.x, most.x);
        const glm::ivec2 rows = repeatsSpanned(least.y, most.y);
        Polygon whole;
        for (const Vertex* corner : {&a, &b, &c}) {
            whole.push(*corner);
        }
        if (columns.x == columns.y && rows.x == rows.y) {
            emit(whole, {columns.x, rows.x});
            return;
        }
        for (int column = columns.x; column <= columns.y; ++column) {
            const auto left = static_cast<float>(column);
            const Polygon strip = clipped(clipped(whole, 0, left, true), 0, left + 1, false);
            for (int row = rows.x; row <= rows.y && strip.count >= 3; ++row) {
                const auto top = static_cast<float>(row);
                emit(clipped(clipped(strip, 1, top, true), 1, top + 1, false), {column, row});
            }
        }
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    /// Adds the part lying in the repeat `cell` as a fan, its texture positions moved into the one picture.
    void emit(const Polygon& part, glm::ivec2 cell) {
        if (part.count < 3) {
            return;
        }
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (std::size_t i = 0; i < part.count; ++i) {
            Vertex vertex = part.corners[i];
            vertex.uv = glm::clamp(vertex.uv - glm::vec2(cell), glm::vec2(0), glm::vec2(1));
            vertices.push_back(vertex);
        }
        for (std::uint32_t i = 1; i + 1 < part.count; ++i) {
            indices.insert(indices.end(), {first, first + i, first + i + 1});
        }
    }
};

} // namespace

void addRepeating(DrawList& list, const SortKey& key, TextureId texture, Shader shader,
                  std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, glm::ivec4 clip) {
    if (texture == 0 || vertices.empty() || withinOneRepeat(vertices)) {
        list.add(key, texture, shader, vertices, indices, clip);
        return;
    }
    std::vector<Vertex> laid(vertices.begin(), vertices.end());
    squeeze(laid, 0);
    squeeze(laid, 1);
    Cutter cutter;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        cutter.cut(laid.at(indices[i]), laid.at(indices[i + 1]), laid.at(indices[i + 2]));
    }
    list.add(key, texture, shader, cutter.vertices, cutter.indices, clip);
}

} // namespace kelvarra::engine
