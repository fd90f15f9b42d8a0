/*
 * Turns quads, ellipses and lines into vertices for the draw list, and settles which picture and
 * layout a visual uses. World shapes go point by point through `context.toPixels` and on to
 * `addRepeating`; a pixel line is in screen space already and goes straight to the list. The
 * ellipse's directions and indices are built once and shared, so the order in which its vertices
 * are pushed must match those indices.
 */
#include "engine/render/Quads.h"

#include "engine/render/Material.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Pictures.h"
#include "engine/render/Repeats.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kelvarra::engine {
namespace {

/// The rim's directions of an ellipse and its fan of triangles, the same for every ellipse.
struct EllipseFan {
    static constexpr int kSegments = 48;
    // One more than the segments: the last direction repeats the first, which closes the fan
    // without wrapping an index.
    glm::vec2 units[kSegments + 1];
    std::vector<std::uint32_t> indices;

    EllipseFan() {
        for (int i = 0; i <= kSegments; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            units[i] = {std::cos(angle), std::sin(angle)};
            if (i > 0) {
                // Vertex 0 is the middle; direction i owns 2i + 1 on the inner rim and 2i + 2 on
                // the outer. For i = 1, `at` is 1: the solid wedge is 0, 1, 3 and the fading band
                // 1, 2, 4 and 1, 4, 3.
                const auto at = static_cast<std::uint32_t>(2 * i - 1);
                indices.insert(indices.end(), {0, at, at + 2, at, at + 1, at + 3, at, at + 3, at + 2});
            }
        }
    }
};

const EllipseFan& ellipseFan() {
    static const EllipseFan fan;
    return fan;
}

} // namespace

std::shared_ptr<PictureAsset> pictureOf(const Visual& visual, const std::shared_ptr<PictureAsset>& own) {
    return visual.material && visual.material->picture ? visual.material->picture : own;
}

// The material's layout holds even where it has no picture and `own` is drawn.
TextureLayout pictureLayoutOf(const Visual& visual) {
    return visual.material ? visual.material->pictureLayout : TextureLayout{};
}

const Picture* fetchPicture(RenderContext& context, const std::shared_ptr<PictureAsset>& asset, float pixelsWide,
                            Shader shader) {
    return asset ? context.pictures.get(asset->path(), pixelsWide, shader) : nullptr;
}

void addWorldQuad(RenderContext& context, const SortKey& key, TextureId texture, Shader shader,
                  const glm::vec3 (&corners)[4], std::uint32_t colour, const glm::vec4& uv) {
    const Vertex vertices[4] = {{context.toPixels(corners[0]), {uv.x, uv.y}, colour},
                                {context.toPixels(corners[1]), {uv.z, uv.y}, colour},
                                {context.toPixels(corners[2]), {uv.z, uv.w}, colour},
                                {context.toPixels(corners[3]), {uv.x, uv.w}, colour}};
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    addRepeating(context.list, key, texture, shader, vertices, kQuad);
}

void addWorldEllipse(RenderContext& context, const SortKey& key, TextureId texture, Shader shader,
                     const glm::vec3& centre, const glm::vec3& right, const glm::vec3& top, std::uint32_t colour,
                     const TextureLayout& layout) {
    // Every unit's mark is an ellipse, in every frame: the rim's directions and the fan are made once, and the
    // buffer is kept.
    const EllipseFan& fan = ellipseFan();
    thread_local std::vector<Vertex> vertices;
    vertices.clear();
    const glm::vec2 middle = context.toPixels(centre);
    vertices.push_back({middle, layout.applied(glm::vec2(0.5F, 0.5F)), colour});
    for (const glm::vec2 unit : fan.units) {
        const glm::vec2 rim = context.toPixels(centre + right * unit.x + top * unit.y);
        // Half a pixel to either side of the rim: one 10 pixels from the middle fades from 9.5 to
        // 10.5. Within a pixel of the middle there is no band, which also keeps a zero vector out
        // of `normalize`.
        const glm::vec2 outward = glm::length(rim - middle) > 1 ? glm::normalize(rim - middle) * 0.5F : glm::vec2(0);
        // v runs downward, hence the minus: the direction (0, 1), toward `top`, gets (0.5, 0).
        const glm::vec2 uv = layout.applied(glm::vec2(0.5F + unit.x / 2, 0.5F - unit.y / 2));
        vertices.push_back({rim - outward, uv, colour});
        // Clears the alpha byte but keeps the colour, so the rim fades without changing hue.
        vertices.push_back({rim + outward, uv, colour & 0x00ffffffU});
    }
    addRepeating(context.list, key, texture, shader, vertices, fan.indices);
}

void addPixelLine(DrawList& list, const SortKey& key, glm::vec2 from, glm::vec2 to, float width, std::uint32_t colour) {
    const glm::vec2 along = to - from;
    const float length = glm::length(along);
    // Two equal points have no direction, and the division below would be by zero.
    if (length <= 0) {
        return;
    }
    // The line's normal, half the width long: from (0, 0) to (10, 0) at width 2 it is (0, 1), so
    // the corners lie at y = 1 and y = -1.
    const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width / 2);
    const Vertex corners[4] = {{from + side, {0, 0}, colour},
                               {to + side, {1, 0}, colour},
                               {to - side, {1, 1}, colour},
                               {from - side, {0, 1}, colour}};
    list.addQuad(key, 0, Shader::Alpha, corners);
}

} // namespace kelvarra::engine
