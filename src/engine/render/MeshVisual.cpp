/*
 * Draws a flat plane or disc and, over it, its lightmap. `draw` works out how often the picture
 * repeats and how large it must be, then sends both passes through `drawShape`, so they cover the
 * same area. `SavedLightmaps::apply` fills in the `lightmap` that the second pass reads, from the
 * entries shared by the loaded scenes.
 */
#include "engine/render/MeshVisual.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "engine/render/Quads.h"
#include "engine/render/Repeats.h"
#include "engine/world/Object.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvarra::engine {

void MeshVisual::draw(RenderContext& context) {
    if (shape == MeshShape::None) {
        return;
    }
    const glm::vec3 scale = transform().scale();
    const float across = size.x * std::abs(scale.x);
    const TextureLayout layout = pictureLayoutOf(*this);
    // A size of 6 by 4 with a tile of 2 gives 3 by 2 repeats, times the material's scale. The
    // object's scale is not in it, so a larger object stretches its tiles and gains none.
    const glm::vec2 repeats = (tile > 0 ? size / tile : glm::vec2(1)) * layout.scale;
    // Limits the repeats just for choosing the picture's size; the layout below keeps the full
    // number.
    const float shownRepeats = std::clamp(std::abs(repeats.x), 1e-3F, static_cast<float>(kMostRepeats));
    const Shader drawnWith = effectiveShader();
    const std::shared_ptr<PictureAsset> shown = pictureOf(*this, picture);
    const Picture* const texture =
        fetchPicture(context, shown, across / shownRepeats * context.pixelsPerUnit, drawnWith);
    // A picture that is set but cannot be fetched leaves out the lightmap as well. With none set,
    // the sheet is drawn in plain colour.
    if (shown && texture == nullptr) {
        return;
    }
    const TextureId id = texture != nullptr ? texture->texture : 0;
    const std::uint32_t colour = tint().packed();
    // The sheet's texture positions before its material lays the picture: one repeat every `tile` units.
    const TextureLayout laid{repeats, layout.offset};
    drawShape(context, id, drawnWith, colour, laid);
    // Added after the sheet, which it multiplies. White and the default layout lay it once over
    // the whole shape, whatever the tint or `tile`.
    if (const Picture* const light =
            fetchPicture(context, lightmap, across * context.pixelsPerUnit, Shader::Multiply)) {
        drawShape(context, light->texture, Shader::Multiply, 0xffffffffU, TextureLayout{});
    }
}

void MeshVisual::drawShape(RenderContext& context, TextureId texture, Shader drawnWith, std::uint32_t colour,
                           const TextureLayout& layout) {
    // `draw` has turned `None` away, so the other branch means a disc; a new shape needs its own
    // branch here.
    if (shape == MeshShape::Plane) {
        drawPlane(context, texture, drawnWith, colour, layout);
    } else {
        drawDisc(context, texture, drawnWith, colour, layout);
    }
}

/// One quad; where the picture repeats, the draw list cuts it into tiles.
void MeshVisual::drawPlane(RenderContext& context, TextureId texture, Shader drawnWith, std::uint32_t colour,
                           const TextureLayout& layout) {
    const glm::vec2 half = size / 2.0F;
    // The picture's top lies away from the viewer, at larger z.
    const glm::vec3 corners[4] = {transform().toWorld({-half.x, 0, half.y}), transform().toWorld({half.x, 0, half.y}),
                                  transform().toWorld({half.x, 0, -half.y}),
                                  transform().toWorld({-half.x, 0, -half.y})};
    addWorldQuad(context, sortKey(context, transform().position()), texture, drawnWith, corners, colour,
                 layout.applied(glm::vec4(0, 0, 1, 1)));
}

/// The picture laid over the disc's square, the rim fading out over a pixel.
void MeshVisual::drawDisc(RenderContext& context, TextureId texture, Shader drawnWith, std::uint32_t colour,
                          const TextureLayout& layout) {
    const glm::vec3 centre = transform().position();
    // `toWorld` gives points, so the centre is taken off to leave the half axes, with the object's
    // turn and scale in them.
    const glm::vec3 right = transform().toWorld({size.x / 2, 0, 0}) - centre;
    const glm::vec3 top = transform().toWorld({0, 0, size.y / 2}) - centre;
    addWorldEllipse(context, sortKey(context, centre), texture, drawnWith, centre, right, top, colour, layout);
}

std::optional<Bounds> MeshVisual::bounds() const {
    // Starts inside out, so the first corner sets both ends. A disc uses the corners of its
    // square, which enclose it.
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
    // Pairs meshes with indices up to the end of the shorter list.
    for (std::size_t i = 0; i < visuals.size() && i < indices.size(); ++i) {
        const int index = indices[i];
        // An index counts from `start`: with 4, index 2 is entry 6. The negative test must come
        // before the cast, which would wrap to a huge number. A mesh that fails here is logged and
        // keeps the lightmap it had.
        if (!visuals[i] || index < 0 || start + static_cast<std::size_t>(index) >= entries.size()) {
            log::warning("\"" + object().name() + "\" has no lightmap " + std::to_string(index) + " for mesh " +
                         std::to_string(i));
            continue;
        }
        visuals[i]->lightmap = entries[start + static_cast<std::size_t>(index)].far;
    }
}

} // namespace kelvarra::engine
