#include "engine/render/Rendering.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/world/DeclareComponent.h"

namespace kelvarra::engine {
namespace {

void declareDrawingBasics() {
    declareEnum<Shader>("Shader", {{"Alpha", Shader::Alpha},
                                   {"Additive", Shader::Additive},
                                   {"Multiply", Shader::Multiply},
                                   {"Gray", Shader::Gray}});
    declareEnum<SortingLayer>("SortingLayer", {{"Terrain", SortingLayer::Terrain},
                                               {"GroundLayer", SortingLayer::GroundLayer},
                                               {"Shadows", SortingLayer::Shadows},
                                               {"Default", SortingLayer::Default},
                                               {"Fog", SortingLayer::Fog},
                                               {"Overlay", SortingLayer::Overlay}});
    declare<PictureAsset, Asset>("PictureAsset").property("path", &PictureAsset::path);
    declare<Material, Asset>("Material")
        .field("color", &Material::color)
        .property("shader", [](const Material& material) { return std::string(shaderName(material.shader)); });
    declare<Visual, Component>("Visual")
        .field("sortingLayer", &Visual::sortingLayer)
        .field("sortingOrder", &Visual::sortingOrder)
        .field("depthSorted", &Visual::depthSorted)
        .field("color", &Visual::color)
        .field("shader", &Visual::shader)
        .field("material", &Visual::material)
        .field("castsShadow", &Visual::castsShadow)
        .property("visible", &Visual::visible);
    declareComponent<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("aspect", &Camera::aspect)
        .field("cullingMask", &Camera::cullingMask)
        .field("background", &Camera::background)
        .field("depth", &Camera::depth)
        .field("onScreen", &Camera::onScreen)
        .field("viewport", &Camera::viewport)
        .method("worldToScreen", &Camera::worldToScreen)
        .method("screenToWorld", [](Camera& camera, glm::vec2 screen) { return camera.screenToWorld(screen); })
        .method("screenRay", &Camera::screenRay);
}

std::shared_ptr<Asset> decodePicture(const PackageContent& content) {
    return std::make_shared<PictureAsset>(content.path, content.bytes);
}

} // namespace

void installRendering(Engine& engine) {
    static const bool declared = [] {
        declareDrawingBasics();
        return true;
    }();
    (void)declared;
    for (const char* suffix : {".png", ".jpg", ".jpeg"}) {
        engine.assets().setDecoder(suffix, decodePicture);
    }
    engine.assets().setDecoder(std::string(Material::kSuffix), Material::decode);
    engine.service<Pictures>();
    engine.service<Renderer>();
}

} // namespace kelvarra::engine
