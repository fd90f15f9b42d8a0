/*
 * Reads materials from JSON and translates between shader names and `Shader` values. `decode`
 * starts from the defaults in `Material` and overwrites what the JSON names, resolving pictures
 * through the current engine's assets. It keeps the shader's name beside its value, and
 * `rebindShaders` later looks that name up again.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/core/Engine.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Json.h"
#include "engine/render/PictureAsset.h"

#include <array>
#include <stdexcept>

namespace kelvarra::engine {
namespace {

// Keys must be in lower case, because `shaderNamed` lowers the name before it compares.
constexpr std::array<std::pair<std::string_view, Shader>, 5> kShaderNames{{
    {"alpha", Shader::Alpha},
    {"additive", Shader::Additive},
    {"multiply", Shader::Multiply},
    {"gray", Shader::Gray},
    {"grey", Shader::Gray},
}};

std::shared_ptr<PictureAsset> pictureAt(const Value* path) {
    if (path == nullptr || path->isNil()) {
        return nullptr;
    }
    return fromValue<std::shared_ptr<PictureAsset>>(Engine::current().assets().resolve(fromValue<std::string>(*path)));
}

// A key that is absent leaves its field as it was, so each can be given alone.
void readLayout(const Value::Record& json, const char* scale, const char* offset, TextureLayout& layout) {
    if (const Value* found = json.find(scale)) {
        layout.scale = fromValue<glm::vec2>(*found);
    }
    if (const Value* found = json.find(offset)) {
        layout.offset = fromValue<glm::vec2>(*found);
    }
}

} // namespace

// Maps two opposite corners: 0, 0, 1, 1 with scale 2 and offset 0.5 becomes 0.5, 0.5, 2.5, 2.5. A
// negative scale swaps the sides, which mirrors the picture.
glm::vec4 TextureLayout::applied(const glm::vec4& rect) const {
    const glm::vec2 from = applied(glm::vec2(rect.x, rect.y));
    const glm::vec2 to = applied(glm::vec2(rect.z, rect.w));
    return {from, to};
}

/// Letter case aside; a name with folders goes by its last step, so "Effects/Additive" is additive.
std::optional<Shader> shaderNamed(std::string_view name) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is taken.
    const std::string last = lowerCase(name.substr(name.rfind('/') + 1));
    for (const auto& [known, shader] : kShaderNames) {
        if (last == known) {
            return shader;
        }
    }
    return std::nullopt;
}

std::string_view shaderName(Shader shader) {
    switch (shader) {
    case Shader::Additive:
        return "Additive";
    case Shader::Multiply:
        return "Multiply";
    case Shader::Gray:
        return "Gray";
    case Shader::Alpha:
        break;
    }
    return "Alpha";
}

std::shared_ptr<Material> Material::decode(const PackageContent& content) {
    const Value parsed = parseJson(content.bytes);
    const Value::Record* const json = parsed.record();
    if (json == nullptr) {
        throw std::invalid_argument("a material is a JSON object");
    }
    auto material = std::make_shared<Material>();
    if (const Value* shader = json->find("shader")) {
        material->shaderName = fromValue<std::string>(*shader);
        material->shader = shaderNamed(material->shaderName).value_or(Shader::Alpha);
        // An unknown name fails the whole material, while leaving "shader" out gives Alpha.
        if (!shaderNamed(material->shaderName)) {
            throw std::invalid_argument("there is no shader \"" + material->shaderName + "\"");
        }
    }
    if (const Value* colour = json->find("color")) {
        material->color = fromValue<Color>(*colour);
    }
    material->picture = pictureAt(json->find("picture"));
    material->noise = pictureAt(json->find("noise"));
    readLayout(*json, "scale", "offset", material->pictureLayout);
    readLayout(*json, "noiseScale", "noiseOffset", material->noiseLayout);
    return material;
}

void Material::rebindShaders() {
    // A name no longer known keeps the present shader instead of throwing.
    shader = shaderNamed(shaderName).value_or(shader);
}

} // namespace kelvarra::engine
