/*
 * Checks three components that adjust what a scene shows, each on small objects built in code. The
 * lightmap test needs no frame, because activating the finished scene does the work, while the
 * shader and version tests call runFrames() first and then read the result. Expected values differ
 * from the starting ones, so a component that did nothing would fail.
 */
#include "app/looks/LightmapAutoLoad.h"
#include "app/looks/ShaderRecover.h"
#include "app/looks/ShowVersion.h"
#include "app/services/update/VersionConfig.h"
#include "engine/render/Material.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/PictureAsset.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Object.h"
#include "support/EngineTest.h"

namespace kelvarra {
namespace {

using engine::Object;

class LooksTest : public test::EngineTest {
protected:
    static std::shared_ptr<engine::PictureAsset> picture(const std::string& path) {
        return std::make_shared<engine::PictureAsset>(path, "");
    }

    /// A scene object whose saved lighting gives one mesh the second of two lightmaps.
    engine::MeshVisual& litScene(const std::string& name) {
        Object& root = Object::create(name);
        // Kept inactive until the saved data is filled in: LightmapAutoLoad does its work on
        // activation and would otherwise find nothing to add.
        root.setActive(false);
        auto& mesh = Object::create("mesh", &root).addComponent<engine::MeshVisual>();
        auto& saved = root.addComponent<engine::SavedLightmaps>();
        saved.lightmaps = {{picture("Res/L/near0.png"), picture("Res/L/far0.png")},
                           {picture("Res/L/near1.png"), picture("Res/L/far1.png")}};
        saved.visuals = {&mesh};
        // Indexes this scene's own list, not the shared one. With one foreign entry already there,
        // saved index 1 becomes shared entry 2, whose far picture is far1.png.
        saved.indices = {1};
        root.addComponent<LightmapAutoLoad>();
        root.setActive(true);
        return mesh;
    }
};

TEST_F(LooksTest, LightmapsAreAddedOnceAndFoundAgainByTheirNearPicture) {
    auto& entries = engine::service<engine::SceneLightmaps>().entries;
    entries.push_back({picture("Res/L/other.png"), picture("Res/L/otherFar.png")});

    const engine::MeshVisual& first = litScene("first");
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(first.lightmap->path(), "Res/L/far1.png");

    // picture() makes new assets on each call, so reuse here depends on equal paths, not on equal
    // pointers.
    const engine::MeshVisual& second = litScene("second");
    EXPECT_EQ(entries.size(), 3U) << "the second scene reuses the entries of the first";
    EXPECT_EQ(second.lightmap->path(), "Res/L/far1.png");
}

TEST_F(LooksTest, ShadersAreBoundAgainByNameOnTheFirstFrameInactiveObjectsToo) {
    const auto material = [](const std::string& name) {
        auto made = std::make_shared<engine::Material>();
        made->setName(name);
        made->shaderName = "Particles/Additive";
        // Disagrees with shaderName on purpose, so a rebinding by name shows as a change from
        // Alpha to Additive.
        made->shader = engine::Shader::Alpha;
        return made;
    };
    Object& root = Object::create("root");
    Object& hidden = Object::create("hidden", &root);
    hidden.setActive(false);
    auto& image = hidden.addComponent<engine::UiImage>();
    image.material = material("glow");
    auto& mesh = Object::create("mesh", &root).addComponent<engine::MeshVisual>();
    mesh.material = material("Default-Material");
    auto& recover = root.addComponent<ShaderRecover>();

    runFrames();
    EXPECT_TRUE(recover.m_bIsRecovered);
    EXPECT_EQ(image.material->shader, engine::Shader::Additive);
    EXPECT_EQ(mesh.material->shader, engine::Shader::Alpha) << "a default material keeps what it has";
}

TEST_F(LooksTest, TheVersionLabelFollowsBothVersions) {
    auto& label = Object::create("label").addComponent<engine::UiText>();
    label.object().addComponent<ShowVersion>();
    runFrames();
    EXPECT_EQ(label.text, VersionConfig::app_version + " build " + VersionConfig::res_version);
    // Changed after the label was first filled, so a text set only once would fail below.
    VersionConfig::res_version = "r9";
    runFrames();
    EXPECT_EQ(label.text, VersionConfig::app_version + " build r9");
}

} // namespace
} // namespace kelvarra
