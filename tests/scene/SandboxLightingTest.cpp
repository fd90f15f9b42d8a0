/*
 * Checks how a sandbox script's saved lighting reaches the scene's lightmap list. The fixture adds
 * small pictures and an object template that holds a near and far pair, and the test then switches
 * the script's object on twice to see when the list is rewritten.
 */
#include "engine/assets/Assets.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Rendering.h"
#include "engine/world/Object.h"
#include "scene/sandbox/TestMainScene.h"
#include "support/EngineTest.h"

namespace kelvarra::test {
namespace {

class SandboxLighting : public EngineTest {
protected:
    SandboxLighting() {
        engine::installRendering(m_engine);
        declareSandboxTypes();
        for (const char* picture : {"Res/L/near.png", "Res/L/far.png", "Res/L/old.png"}) {
            m_engine.assets().add({picture, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>"});
        }
        m_engine.assets().add({"Res/L/saved.object", R"({"components": {"SavedLightmaps": {
            "lightmaps": [{"near": "Res/L/near.png", "far": "Res/L/far.png"}]}}})"});
    }
};

TEST_F(SandboxLighting, ItsSavedLightingBecomesTheScenesLightmapsOnce) {
    auto& entries = engine::service<engine::SceneLightmaps>().entries;
    // An unrelated entry goes in first, so a final size of one proves replacement: appending would
    // leave two.
    entries.push_back({nullptr, m_engine.assets().find<engine::PictureAsset>("Res/L/old.png")});
    engine::Object& holder = engine::Object::create("lighting");
    holder.setActive(false);
    auto& script = holder.addComponent<TestScript>();
    script.obj1 = m_engine.assets().find<engine::ObjectTemplate>("Res/L/saved.object");
    // The object was inactive while the script was added, so obj1 is already set when it is first
    // enabled.
    holder.setActive(true);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].far->path(), "Res/L/far.png");

    entries.clear();
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_TRUE(entries.empty()) << "only when first enabled";
}

} // namespace
} // namespace kelvarra::test
