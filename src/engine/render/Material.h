#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string_view>

namespace kelvarra::engine {

class PictureAsset;
struct PackageContent;

/// The shader of that name: one of ours ("Alpha", "Additive", "Multiply", "Gray"), or a name that content of
/// other origins gives a shader of the same effect, as "Particles/Additive"; nothing when it is unknown.
std::optional<Shader> shaderNamed(std::string_view name);
std::string_view shaderName(Shader shader);

/// How a picture lies on what shows it, in shares of the picture: it repeats `scale` times across and down, then
/// slides by `offset`. A texture position p becomes p × scale + offset; the picture repeats beyond 0 to 1.
struct TextureLayout {
    glm::vec2 scale{1, 1};
    glm::vec2 offset{0, 0};

    glm::vec2 applied(glm::vec2 uv) const { return uv * scale + offset; }
    /// Texture positions left, top, right, bottom so laid.
    glm::vec4 applied(const glm::vec4& rect) const;
};

/// How a visual draws, shared by the visuals that name it: `name.mat`.
class Material final : public Asset {
public:
    static constexpr std::string_view kSuffix = ".mat";

    /// `{"shader": "Alpha", "color": "#fff", "picture": "Res/...png", "noise": "Res/...png", "scale": [1, 1],
    /// "offset": [0, 0], "noiseScale": [1, 1], "noiseOffset": [0, 0]}`, all optional. Throws std::invalid_argument
    /// for JSON that is no material.
    static std::shared_ptr<Material> decode(const PackageContent& content);

    Shader shader = Shader::Alpha;
    /// The name it was given, kept so that `rebindShaders` finds the shader again.
    std::string shaderName = "Alpha";
    Color color = Color::white();
    /// Replaces the visual's own picture.
    std::shared_ptr<PictureAsset> picture;
    /// Added over a line.
    std::shared_ptr<PictureAsset> noise;
    /// Honoured by sheets, projectors and lines, which may show the picture repeated or sliding.
    TextureLayout pictureLayout;
    TextureLayout noiseLayout;

    void rebindShaders() override;
};

} // namespace kelvarra::engine
