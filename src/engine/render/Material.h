#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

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

/// How a visual draws, shared by the visuals that name it: `name.mat`.
class Material final : public Asset {
public:
    static constexpr std::string_view kSuffix = ".mat";

    /// `{"shader": "Alpha", "color": "#fff", "picture": "Res/...png", "noise": "Res/...png"}`, all optional. Throws
    /// std::invalid_argument for JSON that is no material.
    static std::shared_ptr<Material> decode(const PackageContent& content);

    Shader shader = Shader::Alpha;
    /// The name it was given, kept so that `rebindShaders` finds the shader again.
    std::string shaderName = "Alpha";
    Color color = Color::white();
    /// Replaces the visual's own picture.
    std::shared_ptr<PictureAsset> picture;
    /// Added over a line.
    std::shared_ptr<PictureAsset> noise;

    void rebindShaders() override;
};

} // namespace kelvarra::engine
