#pragma once

#include "engine/render/Material.h"
#include "engine/render/Visual.h"

#include <glm/vec3.hpp>

namespace kelvarra::engine {

class PictureAsset;
struct Picture;

/// The picture a visual draws: its material's if that has one, else `own`.
std::shared_ptr<PictureAsset> pictureOf(const Visual& visual, const std::shared_ptr<PictureAsset>& own);

/// How the visual's material lays its picture; once, as it is, without a material.
TextureLayout pictureLayoutOf(const Visual& visual);

/// The picture ready to draw about `pixelsWide` across, or null when there is none or it is missing.
const Picture* fetchPicture(RenderContext& context, const std::shared_ptr<PictureAsset>& asset, float pixelsWide,
                            Shader shader);

/// Adds a quad of four world corners, clockwise on screen from the top left, showing `uv` (left, top, right,
/// bottom) of the texture; beyond 0 to 1 the picture repeats.
void addWorldQuad(RenderContext& context, const SortKey& key, TextureId texture, Shader shader,
                  const glm::vec3 (&corners)[4], std::uint32_t colour, const glm::vec4& uv = {0, 0, 1, 1});

/// Adds the level or upright ellipse `centre` + `right` × cos a + `top` × sin a, its rim fading out over a pixel so
/// that it looks smooth. The picture lies over the ellipse's rectangle, its top toward `top`, then as `layout` lays it.
void addWorldEllipse(RenderContext& context, const SortKey& key, TextureId texture, Shader shader,
                     const glm::vec3& centre, const glm::vec3& right, const glm::vec3& top, std::uint32_t colour,
                     const TextureLayout& layout = {});

/// Adds a line `width` pixels wide between two points given in pixels.
void addPixelLine(DrawList& list, const SortKey& key, glm::vec2 from, glm::vec2 to, float width, std::uint32_t colour);

} // namespace kelvarra::engine
