#include "engine/render/MeshVisual.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "engine/render/Quads.h"
#include "engine/world/Object.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace kelvarra::engine {
namespace {

constexpr int kDiscSegments = 48;
/// No sheet is cut into more repeats than this on a side; beyond it the picture stretches over the rest.
constexpr int kMostRepeats = 64;

} // namespace

void MeshVisual::draw(RenderContext& context) {
    if (shape == MeshShape::None) {
        return;
    }
    const glm::vec3 scale = transform().scale();
    const float across = size.x * std::abs(scale.x);
    const float repeats = tile > 0 ? size.x / tile : 1;
    const Shader drawnWith = effectiveShader();
    const std::shared_ptr<PictureAsset> shown = pictureOf(*this, picture);
    const Picture* const texture = fetchPicture(context, shown, across / repeats * context.pixelsPerUnit, drawnWith);
    if (shown && texture == nullptr) {
        return;
    }
    const TextureId id = texture != nullptr ? texture->texture : 0;
    const std::uint32_t colour = tint().packed();
    if (shape == MeshShape::Plane) {
        drawPlane(context, id, drawnWith, colour, tile > 0);
    } else {
        drawDisc(context, id, drawnWith, colour);
    }
    if (const Picture* const light =
            fetchPicture(context, lightmap, across * context.pixelsPerUnit, Shader::Multiply)) {
        if (shape == MeshShape::Plane) {
            drawPlane(context, light->texture, Shader::Multiply, 0xffffffffU, false);
        } else {
            drawDisc(context, light->texture, Shader::Multiply, 0xffffffffU);
        }
    }
}

/// Cut into tiles, since a texture is never repeated by the device: every tile shows its part of the picture.
void MeshVisual::drawPlane(RenderContext& context, TextureId texture, Shader drawnWith, std::uint32_t colour,
                           bool tiled) {
    const SortKey key = sortKey(context, transform().position());
    const glm::vec2 half = size / 2.0F;
    const glm::vec2 step = tiled ? glm::max(glm::vec2(tile), size / static_cast<float>(kMostRepeats)) : size;
    for (float x = -half.x; x < half.x - 1e-4F; x += step.x) {
        const float right = std::min(x + step.x, half.x);
        for (float z = half.y; z > -half.y + 1e-4F; z -= step.y) {
            const float near = std::max(z - step.y, -half.y);
            // The picture's top lies away from the viewer, at larger z.
            const glm::vec3 corners[4] = {transform().toWorld({x, 0, z}), transform().toWorld({right, 0, z}),
                                          transform().toWorld({right, 0, near}), transform().toWorld({x, 0, near})};
            const glm::vec4 uv{0, 0, (right - x) / step.x, (z - near) / step.y};
            addWorldQuad(context, key, texture, drawnWith, corners, colour, uv);
        }
    }
}

/// A fan of triangles, the picture stretched over the disc's square, with a rim that fades out over a pixel so that
/// the edge looks smooth.
void MeshVisual::drawDisc(RenderContext& context, TextureId texture, Shader drawnWith, std::uint32_t colour) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const glm::vec2 centre = context.toPixels(transform().position());
    vertices.push_back({centre, {0.5F, 0.5F}, colour});
    for (int i = 0; i <= kDiscSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDiscSegments;
        const glm::vec2 unit{std::cos(angle), std::sin(angle)};
        const glm::vec3 local{unit.x * size.x / 2, 0, unit.y * size.y / 2};
        const glm::vec2 rim = context.toPixels(transform().toWorld(local));
        const glm::vec2 outward = glm::length(rim - centre) > 1 ? glm::normalize(rim - centre) * 0.5F : glm::vec2(0);
        const glm::vec2 uv{0.5F + unit.x / 2, 0.5F - unit.y / 2};
        vertices.push_back({rim - outward, uv, colour});
        vertices.push_back({rim + outward, uv, colour & 0x00ffffffU});
        if (i > 0) {
            const auto at = static_cast<std::uint32_t>(2 * i - 1);
            indices.insert(indices.end(), {0, at, at + 2, at, at + 1, at + 3, at, at + 3, at + 2});
        }
    }
    context.list.add(sortKey(context, transform().position()), texture, drawnWith, vertices, indices);
}

std::optional<Bounds> MeshVisual::bounds() const {
    Bounds box{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec3 world = transform().toWorld({corner.x * size.x / 2, 0, corner.y * size.y / 2});
        box.min = glm::min(box.min, world);
        box.max = glm::max(box.max, world);
    }
    return box;
}

void SavedLightmaps::apply(std::size_t start) const {
    const auto& entries = service<SceneLightmaps>().entries;
    for (std::size_t i = 0; i < visuals.size() && i < indices.size(); ++i) {
        const int index = indices[i];
        if (!visuals[i] || index < 0 || start + static_cast<std::size_t>(index) >= entries.size()) {
            log::warning("\"" + object().name() + "\" has no lightmap " + std::to_string(index) + " for mesh " +
                         std::to_string(i));
            continue;
        }
        visuals[i]->lightmap = entries[start + static_cast<std::size_t>(index)].far;
    }
}

} // namespace kelvarra::engine
