/*
 * Makes the drawing types known by name to templates and scripts, and sets an engine up to load
 * pictures and draw them. Control enters at `installRendering`, which calls `declareRenderTypes`
 * and then gives the engine its decoders and services. The declarations are made once for the
 * whole process, while decoders and services belong to one engine. Enums and base types shared by
 * several visuals are declared first, the visuals that build on them after. The strings are the
 * names content uses for a member, so renaming one breaks the content that mentions it.
 */
#include "engine/render/Rendering.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundProjector.h"
#include "engine/render/LineVisual.h"
#include "engine/render/Material.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shadows.h"
#include "engine/render/SpriteVisual.h"
#include "engine/world/DeclareComponent.h"

namespace kelvarra::engine {
namespace {

// Runs ahead of `declareWorldVisuals`, so that `Visual` and the shared enums are already declared
// when the visuals there name them.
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
    // The shader goes out as its name in text through a getter, where `Visual` below hands out the
    // enum value itself.
    declare<Material, Asset>("Material")
        .field("color", &Material::color)
        .property("shader", [](const Material& material) { return std::string(shaderName(material.shader)); });
    // `Visual` is abstract, so no object is ever just a `Visual`; its common members are declared
    // once here and the concrete visuals name it as their base. The colour override is an
    // optional, so it is set and emptied through methods instead of a field. `copyColorOverride`
    // copies emptiness too: copying from a visual without an override removes the one held here.
    declare<Visual, Component>("Visual")
        .field("sortingLayer", &Visual::sortingLayer)
        .field("sortingOrder", &Visual::sortingOrder)
        .field("depthSorted", &Visual::depthSorted)
        .field("color", &Visual::color)
        .field("shader", &Visual::shader)
        .field("material", &Visual::material)
        .field("castsShadow", &Visual::castsShadow)
        .field("standsStill", &Visual::standsStill)
        .property("visible", &Visual::visible)
        .method("setColorOverride", [](Visual& visual, Color colour) { visual.colorOverride = colour; })
        .method("clearColorOverride", [](Visual& visual) { visual.colorOverride.reset(); })
        .method("copyColorOverride",
                [](Visual& visual, const Visual& from) { visual.colorOverride = from.colorOverride; });
    // `screenToWorld` is wrapped so that a caller gives just the screen point, while the other two
    // methods go in as plain member pointers.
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

// Types given `Visual` as second argument draw themselves. `SpriteFlipbook`, `Sunlight` and
// `SavedLightmaps` go without it: the flipbook, for one, changes the picture of the `SpriteVisual`
// on its object and leaves the drawing to that.
void declareWorldVisuals() {
    declareComponent<SpriteVisual, Visual>("SpriteVisual")
        .field("picture", &SpriteVisual::picture)
        .field("pivot", &SpriteVisual::pivot)
        .field("flipX", &SpriteVisual::flipX)
        .field("facesCamera", &SpriteVisual::facesCamera)
        .field("shadowSize", &SpriteVisual::shadowSize);
    declareComponent<SpriteFlipbook>("SpriteFlipbook")
        .field("frames", &SpriteFlipbook::frames)
        .field("framesPerSecond", &SpriteFlipbook::framesPerSecond)
        .field("loop", &SpriteFlipbook::loop);
    // Declared just before `MeshVisual`, whose `shape` field holds one of these.
    declareEnum<MeshShape>("MeshShape",
                           {{"None", MeshShape::None}, {"Plane", MeshShape::Plane}, {"Disc", MeshShape::Disc}});
    declareComponent<MeshVisual, Visual>("MeshVisual")
        .field("shape", &MeshVisual::shape)
        .field("size", &MeshVisual::size)
        .field("picture", &MeshVisual::picture)
        .field("tile", &MeshVisual::tile)
        .field("lightmap", &MeshVisual::lightmap);
    declareComponent<LineVisual, Visual>("LineVisual")
        .field("points", &LineVisual::points)
        .field("startWidth", &LineVisual::startWidth)
        .field("endWidth", &LineVisual::endWidth)
        .field("picture", &LineVisual::picture);
    declareComponent<RouteArrow, Visual>("RouteArrow")
        .field("points", &RouteArrow::points)
        .field("picture", &RouteArrow::picture)
        .field("size", &RouteArrow::size)
        .field("spacing", &RouteArrow::spacing)
        .field("speed", &RouteArrow::speed);
    declareComponent<GroundProjector, Visual>("GroundProjector")
        .field("picture", &GroundProjector::picture)
        .field("orthographicSize", &GroundProjector::orthographicSize)
        .field("aspectRatio", &GroundProjector::aspectRatio)
        .field("groundHeight", &GroundProjector::groundHeight)
        .field("sizeFromScale", &GroundProjector::sizeFromScale)
        .field("round", &GroundProjector::round)
        .field("surround", &GroundProjector::surround);
    declareComponent<Sunlight>("Sunlight").field("shadowStrength", &Sunlight::shadowStrength);
    declare<LightmapPictures>("LightmapPictures")
        .field("near", &LightmapPictures::near)
        .field("far", &LightmapPictures::far);
    declareComponent<SavedLightmaps>("SavedLightmaps")
        .field("lightmaps", &SavedLightmaps::lightmaps)
        .field("visuals", &SavedLightmaps::visuals)
        .field("indices", &SavedLightmaps::indices);
}

// Passes on the path and bytes of a package file without looking at its suffix, so one function
// serves every picture suffix. The path is needed later: `SpriteVisual` looks up the native size
// by it.
std::shared_ptr<Asset> decodePicture(const PackageContent& content) {
    return std::make_shared<PictureAsset>(content.path, content.bytes);
}

} // namespace

void declareRenderTypes() {
    // The initialiser of a static local runs on the first call alone, and another thread that
    // calls meanwhile waits for it. If a declaration throws, the static stays unset and the next
    // call starts again from the first one.
    static const bool declared = [] {
        declareDrawingBasics();
        declareWorldVisuals();
        return true;
    }();
    (void)declared;
}

// For a second engine in the same process the declarations are skipped, but the decoders and
// services below are set up again for that engine.
void installRendering(Engine& engine) {
    declareRenderTypes();
    for (const char* suffix : {".png", ".jpg", ".jpeg"}) {
        engine.assets().setDecoder(suffix, decodePicture);
    }
    engine.assets().setDecoder(std::string(Material::kSuffix), Material::decode);
    // The results are dropped: the calls are made so that both services exist from here on.
    engine.service<Pictures>();
    engine.service<Renderer>();
}

} // namespace kelvarra::engine
