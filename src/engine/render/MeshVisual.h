#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Visual.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace kelvarra::engine {

class PictureAsset;
struct TextureLayout;

enum class MeshShape : std::uint8_t { None, Plane, Disc };

/// A level sheet in its object's x-z plane, centred on it: a rectangle or an ellipse of `size`, showing its picture
/// stretched or repeated every `tile` units, and then as its material lays it.
class MeshVisual final : public Visual {
public:
    MeshShape shape = MeshShape::None;
    glm::vec2 size{1, 1}; ///< along x and z
    std::shared_ptr<PictureAsset> picture;
    /// The size of one repeat of the picture, in the sheet's units; 0 stretches it over the whole.
    float tile = 0;
    /// Multiplies the sheet, as saved lighting does.
    std::shared_ptr<PictureAsset> lightmap;

    void draw(RenderContext& context) override;
    std::optional<Bounds> bounds() const override;

private:
    void drawShape(RenderContext& context, TextureId texture, Shader drawnWith, std::uint32_t colour,
                   const TextureLayout& layout);
    void drawPlane(RenderContext& context, TextureId texture, Shader drawnWith, std::uint32_t colour,
                   const TextureLayout& layout);
    void drawDisc(RenderContext& context, TextureId texture, Shader drawnWith, std::uint32_t colour,
                  const TextureLayout& layout);
};

/// A mesh's saved lighting: a picture for near and one for far.
struct LightmapPictures {
    std::shared_ptr<PictureAsset> near;
    std::shared_ptr<PictureAsset> far;
};

/// The lightmaps that the loaded scenes draw with, in the order they were installed. Entries are never removed, so an
/// index once handed out stays good for the process.
struct SceneLightmaps {
    std::vector<LightmapPictures> entries;
};

/// The saved lighting of a scene's meshes: the lightmaps it brings, and for each mesh the index of its own among them.
class SavedLightmaps final : public Component {
public:
    std::vector<LightmapPictures> lightmaps;
    std::vector<Handle<MeshVisual>> visuals;
    std::vector<int> indices;

    /// Gives each mesh the far picture of the scene's entry `start` + its index.
    void apply(std::size_t start) const;
};

} // namespace kelvarra::engine
