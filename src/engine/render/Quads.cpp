#include "engine/render/Quads.h"

#include "engine/render/Material.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Pictures.h"

#include <glm/geometric.hpp>

namespace kelvarra::engine {

std::shared_ptr<PictureAsset> pictureOf(const Visual& visual, const std::shared_ptr<PictureAsset>& own) {
    return visual.material && visual.material->picture ? visual.material->picture : own;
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
    context.list.addQuad(key, texture, shader, vertices);
}

void addPixelLine(DrawList& list, const SortKey& key, glm::vec2 from, glm::vec2 to, float width, std::uint32_t colour) {
    const glm::vec2 along = to - from;
    const float length = glm::length(along);
    if (length <= 0) {
        return;
    }
    const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width / 2);
    const Vertex corners[4] = {{from + side, {0, 0}, colour},
                               {to + side, {1, 0}, colour},
                               {to - side, {1, 1}, colour},
                               {from - side, {0, 1}, colour}};
    list.addQuad(key, 0, Shader::Alpha, corners);
}

} // namespace kelvarra::engine
