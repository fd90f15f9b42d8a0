/*
 * Draws paths of world points in two ways. `LineVisual` measures the path in world units, projects
 * its points to pixels and builds one triangle band with joined corners and faded edges.
 * `RouteArrow` walks the path and lays a separate quad at even distances, shifted by the phase
 * that `OnFrame` advances. Both take their box from `boundsOf`, with a margin wide enough for what
 * they draw.
 */
#include "engine/render/LineVisual.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Pictures.h"
#include "engine/render/Quads.h"
#include "engine/render/Repeats.h"
#include "engine/world/Object.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {
namespace {

/// How far a join may reach beyond the band's half width, so that sharp turns do not spike.
constexpr float kLongestMitre = 2;

/// Half a pixel of the band's edge fades out on either side, so that its edges look smooth.
constexpr float kFeather = 0.5F;

/// The direction from each point to the band's left edge, in pixels, as long as a half width of one pixel makes it:
/// along the mitre of the two segments there.
std::vector<glm::vec2> bandOffsets(const std::vector<glm::vec2>& pixels) {
    // Needs two points or more, since the first normal reads `pixels[1]`; `LineVisual::draw`
    // returns early for fewer.
    std::vector<glm::vec2> offsets(pixels.size());
    const auto normal = [&](std::size_t from) {
        const glm::vec2 along = pixels[from + 1] - pixels[from];
        const float length = glm::length(along);
        // Points that fall on the same pixel have no direction; a zero normal leaves the join to
        // the neighbouring segment.
        return length > 0 ? glm::vec2(-along.y, along.x) / length : glm::vec2(0);
    };
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The two end points have one segment, whose normal counts for both sides, so the band
        // ends square.
        const glm::vec2 before = i > 0 ? normal(i - 1) : normal(i);
        const glm::vec2 after = i + 1 < pixels.size() ? normal(i) : before;
        glm::vec2 mitre = before + after;
        const float length = glm::length(mitre);
        // Where the path turns straight back the two normals cancel out, and the earlier one is
        // used.
        mitre = length > 1e-4F ? mitre / length : before;
        // The offset grows by one over the cosine to keep the band's width through a bend: a right
        // angle gives about 1.41. From a turn of 120 degrees on, it stays at 2.
        const float cosine = std::max(glm::dot(mitre, after), 1 / kLongestMitre);
        offsets[i] = mitre / cosine;
    }
    return offsets;
}

std::vector<Vertex> laidOut(std::vector<Vertex> vertices, const TextureLayout& layout) {
    // Works on its own copy, so the same vertices can be laid once for the picture and again for
    // the noise.
    for (Vertex& vertex : vertices) {
        vertex.uv = layout.applied(vertex.uv);
    }
    return vertices;
}

} // namespace

std::optional<Bounds> boundsOf(const std::vector<glm::vec3>& points, float margin) {
    if (points.empty()) {
        return std::nullopt;
    }
    Bounds box{points.front(), points.front()};
    for (const glm::vec3& point : points) {
        box.min = glm::min(box.min, point);
        box.max = glm::max(box.max, point);
    }
    box.min -= glm::vec3(margin);
    box.max += glm::vec3(margin);
    return box;
}

void LineVisual::draw(RenderContext& context) {
    if (points.size() < 2) {
        return;
    }
    // Distance along the path up to each point, in world units, so that width and picture do not
    // slide along the band as the view changes.
    std::vector<float> along(points.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    }
    // When all points coincide, 1 avoids a division by zero, and the start width holds throughout.
    const float total = along.back() > 0 ? along.back() : 1;
    std::vector<glm::vec2> pixels;
    std::vector<float> halfWidths;
    for (std::size_t i = 0; i < points.size(); ++i) {
        pixels.push_back(context.toPixels(points[i]));
        // From 0.1 to 0.5, a point 3 units along a path of 4 gets 0.1 + 0.4 × 3 / 4 = 0.4.
        const float width = startWidth + (endWidth - startWidth) * along[i] / total;
        halfWidths.push_back(width * context.pixelsPerUnit / 2);
    }
    const std::vector<glm::vec2> offsets = bandOffsets(pixels);
    const std::uint32_t colour = tint().packed();
    // Clears the alpha in the top byte and keeps the other bytes, so the edge fades without
    // changing its colour.
    const std::uint32_t faded = colour & 0x00ffffffU;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Four vertices a point, across: faded left edge, left, right, faded right edge.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float u = along[i] / total;
        // A half width of 3 pixels gives 2.5 and 3.5. At 0.3 the inner edges meet at 0, and the
        // two feathers alone make up the band.
        const float inner = std::max(halfWidths[i] - kFeather, 0.0F);
        const float outer = halfWidths[i] + kFeather;
        vertices.push_back({pixels[i] + offsets[i] * outer, {u, 0}, faded});
        vertices.push_back({pixels[i] + offsets[i] * inner, {u, 0}, colour});
        vertices.push_back({pixels[i] - offsets[i] * inner, {u, 1}, colour});
        vertices.push_back({pixels[i] - offsets[i] * outer, {u, 1}, faded});
        if (i > 0) {
            const auto at = static_cast<std::uint32_t>(4 * i);
            const auto before = at - 4;
            // Two triangles for each of the three strips between this point and the last: the
            // first strip at point 1 is 0, 4, 5 and 0, 5, 1. The factor 4 must match the vertices
            // pushed above.
            for (std::uint32_t strip = 0; strip < 3; ++strip) {
                indices.insert(indices.end(), {before + strip, at + strip, at + strip + 1, before + strip,
                                               at + strip + 1, before + strip + 1});
            }
        }
    }
    const SortKey key = sortKey(context, points.front());
    const float widest = std::max(startWidth, endWidth) * context.pixelsPerUnit;
    const Shader drawnWith = effectiveShader();
    const std::shared_ptr<PictureAsset> shown = pictureOf(*this, picture);
    const TextureLayout layout = pictureLayoutOf(*this);
    const float repeats = std::clamp(std::abs(layout.scale.x), 1e-3F, static_cast<float>(kMostRepeats));
    const Picture* const texture =
        fetchPicture(context, shown, std::max(widest, total / repeats * context.pixelsPerUnit), drawnWith);
    // With no picture set the band is drawn plain; one that is set but cannot be fetched leaves it
    // out, though the noise may still be drawn.
    if (!shown || texture != nullptr) {
        addRepeating(context.list, key, texture != nullptr ? texture->texture : 0, drawnWith, laidOut(vertices, layout),
                     indices);
    }
    if (material && material->noise) {
        if (const Picture* const noise = fetchPicture(context, material->noise, widest * 4, Shader::Additive)) {
            addRepeating(context.list, key, noise->texture, Shader::Additive, laidOut(vertices, material->noiseLayout),
                         indices);
        }
    }
}

std::optional<Bounds> LineVisual::bounds() const {
    // The full width equals two half widths, the furthest a join reaches before the feather.
    return boundsOf(points, std::max(startWidth, endWidth));
}

void RouteArrow::OnFrame() {
    m_travelled += speed * frameTime().delta();
    if (spacing > 0) {
        // Arrows repeat every `spacing`, so whole spacings can be dropped unseen, and the sum
        // stays small. With a negative speed the remainder is negative too, which `draw` allows
        // for.
        m_travelled = std::fmod(m_travelled, spacing);
    }
}

/// Each arrow lies level, pointing along the route where its middle is.
void RouteArrow::draw(RenderContext& context) {
    if (points.size() < 2 || spacing <= 0) {
        // A spacing of 0 or less would keep the loop below from ending.
        return;
    }
    const Shader drawnWith = effectiveShader();
    const Picture* const arrow =
        fetchPicture(context, pictureOf(*this, picture), size * context.pixelsPerUnit, drawnWith);
    if (arrow == nullptr) {
        return;
    }
    const std::uint32_t colour = tint().packed();
    // Brings a backward phase into range: -0.2 with a spacing of 0.6 starts at 0.4.
    float next = m_travelled < 0 ? m_travelled + spacing : m_travelled;
    float start = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec3 segment = points[i] - points[i - 1];
        const float length = glm::length(segment);
        if (length <= 0) {
            continue;
        }
        const glm::vec3 forward = segment / length;
        const glm::vec3 flat = glm::vec3(forward.x, 0, forward.z);
        const glm::vec3 side =
            glm::length(flat) > 1e-4F ? glm::normalize(glm::vec3(-flat.z, 0, flat.x)) : glm::vec3(0, 0, 1);
        // `next` counts from the start of the route and carries over between segments, so the
        // spacing holds round corners. With segments of 1, spacing 0.6 and phase 0.3, arrows lie
        // at 0.3 and 0.9, then 0.5 into the second segment.
        for (; next <= start + length; next += spacing) {
            const glm::vec3 middle = points[i - 1] + forward * (next - start);
            const glm::vec3 ahead = forward * (size / 2);
            const glm::vec3 left = side * (size / 2);
            const glm::vec3 corners[4] = {middle - ahead + left, middle + ahead + left, middle + ahead - left,
                                          middle - ahead - left};
            addWorldQuad(context, sortKey(context, middle), arrow->texture, drawnWith, corners, colour);
        }
        start += length;
    }
}

std::optional<Bounds> RouteArrow::bounds() const {
    // An arrow's corners lie about 0.71 × `size` from its middle, so `size` is margin enough.
    return boundsOf(points, size);
}

} // namespace kelvarra::engine
