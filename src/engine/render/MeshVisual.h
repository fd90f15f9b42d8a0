#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Visual.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace kelvarra::engine {

class PictureAsset;

enum class MeshShape : std::uint8_t { None, Plane, Disc };

/// A level sheet in its object's x-z plane, centred on it: a rectangle or an ellipse of `size`, showing its picture
/// stretched or repeated every `tile` units.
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
    void drawPlane(RenderContext& context, TextureId texture, Shader drawnWith, std::uint32_t colour, bool tiled);
    void drawDisc(RenderContext& context, TextureId texture, Shader drawnWith, std::uint32_t colour);
};

/// A mesh's saved lighting: a picture for near and one for far.
struct LightmapPictures {
    std::shared_ptr<PictureAsset> near;
    std::shared_ptr<PictureAsset> far;
};

/// Gives each of its meshes the far picture of the lightmap that its index names, when it starts.
class SavedLightmaps final : public Component {
public:
    std::vector<LightmapPictures> lightmaps;
    std::vector<Handle<MeshVisual>> visuals;
    std::vector<int> indices;

    void OnStart() override;
};

} // namespace kelvarra::engine
