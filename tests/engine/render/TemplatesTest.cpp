/*
 * Turns JSON templates into objects and checks that component names and field values arrive in the
 * matching C++ fields. The fixture's instantiate() registers the text as an asset, finds it as an
 * ObjectTemplate and makes the object, so the test covers the same route as content loaded by
 * path. Pictures named in the JSON are registered before that call.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundProjector.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/SpriteVisual.h"
#include "support/ScreenTest.h"

#include <gmock/gmock.h>

namespace kelvarra::test {
namespace {

using engine::Color;

/// Content names the components and their fields as FORMATS.md does.
class TemplatesTest : public ScreenTest {
protected:
    // Throws instead of using ASSERT, which needs a function returning void; the test then fails
    // before any field is read. The path is fixed, so each call registers its text under the same
    // name.
    engine::Object& instantiate(const std::string& json) {
        addAsset("Res/Test/thing.object", json);
        const auto made = m_engine.assets().find<engine::ObjectTemplate>("Res/Test/thing.object");
        engine::Object* const object = made ? made->instantiate() : nullptr;
        if (object == nullptr) {
            throw std::runtime_error("the template did not instantiate");
        }
        return *object;
    }
};

TEST_F(TemplatesTest, FillsTheFieldsOfVisualsAndCameras) {
    addAsset("Res/Test/tree.png", "<svg width='100' height='150'/>");
    addAsset("Res/Test/turf.png", "<svg width='400' height='400'/>");
    engine::Object& made = instantiate(R"({
        "tag": "MainCamera",
        "components": {
            "Camera": {"orthographicSize": 7, "cullingMask": 5, "background": "#102030", "depth": 2, "onScreen": false,
                       "viewport": [0.5, 0.5, 0.25, 0.25]},
            "SpriteVisual": {"picture": "Res/Test/tree.png", "pivot": [0.5, 0.1], "depthSorted": true, "color": "#f00",
                             "sortingLayer": "Terrain", "sortingOrder": 3, "shader": "Additive", "flipX": true},
            "MeshVisual": {"shape": "Plane", "size": [20, 10], "picture": "Res/Test/turf.png", "tile": 4},
            "GroundProjector": {"orthographicSize": 2, "aspectRatio": 1.5, "surround": "#00000080"}
        }})");
    const auto& camera = made.component<engine::Camera>();
    EXPECT_EQ(camera.orthographicSize, 7);
    // 5 is binary 101, so bits 0 and 2 are set.
    EXPECT_EQ(camera.cullingMask, 5U);
    // Hex 10, 20 and 30 are 16, 32 and 48; with no alpha digits the colour is opaque.
    EXPECT_EQ(camera.background, (Color{16 / 255.0F, 32 / 255.0F, 48 / 255.0F, 1}));
    EXPECT_FALSE(camera.onScreen);
    EXPECT_EQ(camera.viewport, glm::vec4(0.5F, 0.5F, 0.25F, 0.25F));
    // The tag makes it the main camera even though onScreen is false.
    EXPECT_EQ(engine::Camera::main(), &camera);
    const auto& sprite = made.component<engine::SpriteVisual>();
    ASSERT_TRUE(sprite.picture);
    EXPECT_EQ(sprite.picture->path(), "Res/Test/tree.png");
    EXPECT_EQ(sprite.pivot, glm::vec2(0.5F, 0.1F));
    EXPECT_TRUE(sprite.depthSorted);
    EXPECT_TRUE(sprite.flipX);
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(sprite.sortingLayer, engine::SortingLayer::Terrain);
    EXPECT_EQ(sprite.sortingOrder, 3);
    EXPECT_EQ(sprite.shader, engine::Shader::Additive);
    // The drawing is 100 by 150, at 100 to the world unit.
    EXPECT_EQ(sprite.worldSize(), glm::vec2(1, 1.5F));
    const auto& mesh = made.component<engine::MeshVisual>();
    EXPECT_EQ(mesh.shape, engine::MeshShape::Plane);
    EXPECT_EQ(mesh.size, glm::vec2(20, 10));
    EXPECT_EQ(mesh.tile, 4);
    const auto& projector = made.component<engine::GroundProjector>();
    // The JSON names no layer here, so this is the projector's own default.
    EXPECT_EQ(projector.sortingLayer, engine::SortingLayer::GroundLayer);
    // Half the height is orthographicSize, 2, and half the width is that times the aspect ratio, 2
    // × 1.5 = 3.
    EXPECT_EQ(projector.halfSize(), glm::vec2(3, 2));
    EXPECT_FLOAT_EQ(projector.surround.a, 128 / 255.0F);
}

} // namespace
} // namespace kelvarra::test
