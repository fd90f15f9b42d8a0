/*
 * Builds a full battle scene and checks that, once it has been drawn a few times, further frames
 * cause no new image or texture work. SetUp() registers the drawings as assets, then buildScene()
 * looks them up through picture() and hands them to the visuals. The test compares the running
 * totals kept by m_graphics after three frames with those after twenty more. A new kind of world
 * visual belongs in buildScene(), so that its steady cost is covered too.
 */
#include "Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/GroundProjector.h"
#include "engine/render/LineVisual.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Shadows.h"
#include "engine/render/SpriteVisual.h"
#include "support/ScreenTest.h"

#include <gmock/gmock.h>

namespace kelvarra::test {
namespace {

using engine::Color;
using engine::Object;

// Two lighter squares in opposite quarters, so that laying the drawing side by side gives an
// unbroken chequerboard.
constexpr const char* kChecks = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
  <rect width="200" height="200" fill="#6fae4f"/><rect width="100" height="100" fill="#7cc25a"/>
  <rect x="100" y="100" width="100" height="100" fill="#7cc25a"/></svg>)~";

constexpr const char* kTree = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="140">
  <defs><radialGradient id="leaf" cx="40%" cy="35%" r="65%"><stop offset="0" stop-color="#9be07a"/>
  <stop offset="1" stop-color="#2f7a34"/></radialGradient></defs>
  <rect x="42" y="80" width="16" height="58" rx="5" fill="#8b5a36" stroke="#2b2038" stroke-width="3"/>
  <circle cx="50" cy="52" r="44" fill="url(#leaf)" stroke="#2b2038" stroke-width="4"/></svg>)~";

constexpr const char* kArrow = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <path d="M10 35H60V15L95 50 60 85V65H10Z" fill="#ffe66b" stroke="#2b2038" stroke-width="5"
  stroke-linejoin="round"/></svg>)~";

constexpr const char* kRing = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
  <circle cx="100" cy="100" r="85" fill="none" stroke="#4fc3ff" stroke-width="14" stroke-dasharray="30 14"/></svg>)~";

// Clear at both long edges and strongest along the middle, which gives the beam soft sides.
constexpr const char* kBand = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="20">
  <defs><linearGradient id="glow" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/>
  <stop offset="0.5" stop-color="#ff8040"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient></defs>
  <rect width="200" height="20" fill="url(#glow)"/></svg>)~";

/// One of each kind of world visual under a battle camera, with a minimap.
class SteadySceneTest : public ScreenTest {
protected:
    // The order matters: the pictures have to be registered before buildScene() looks them up by
    // path. The paths end in .png although the contents are SVG text.
    void SetUp() override {
        ScreenTest::SetUp();
        addAsset("Res/Test/checks.png", kChecks);
        addAsset("Res/Test/tree.png", kTree);
        addAsset("Res/Test/arrow.png", kArrow);
        addAsset("Res/Test/ring.png", kRing);
        addAsset("Res/Test/band.png", kBand);
        buildScene();
    }

    std::shared_ptr<engine::PictureAsset> picture(const std::string& path) {
        return m_engine.assets().find<engine::PictureAsset>(path);
    }

    void buildScene() {
        engine::Camera& camera = addCamera("battle");
        camera.object().setTag("MainCamera");
        // Seven units up and pitched 40 degrees down, the middle of the view meets the ground 7 /
        // tan 40° = 8.3 units ahead, at about z = 0.3, so the scene lies around the centre.
        camera.transform().setPosition({0, 7, -8});
        camera.transform().setEulerAngles({40, 0, 0});
        camera.background = Color{0.2F, 0.25F, 0.3F, 1};
        engine::Camera& minimap = addCamera("minimap");
        minimap.transform().setPosition({0, 20, 0});
        // A pitch of 90 degrees looks straight down, here from 20 units above the origin.
        minimap.transform().setEulerAngles({90, 0, 0});
        minimap.orthographicSize = 10;
        minimap.viewport = {0.78F, 0.7F, 0.2F, 0.28F};
        minimap.background = Color{0, 0, 0, 1};
        minimap.depth = 1;

        auto& ground = Object::create("ground").addComponent<engine::MeshVisual>();
        ground.shape = engine::MeshShape::Plane;
        ground.size = {24, 24};
        ground.tile = 2;
        ground.picture = picture("Res/Test/checks.png");
        ground.sortingLayer = engine::SortingLayer::Terrain;

        Object::create("sun").addComponent<engine::Sunlight>().transform().setEulerAngles({50, 60, 0});
        for (int i = 0; i < 5; ++i) {
            auto& tree = Object::create("tree").addComponent<engine::SpriteVisual>();
            // The trees stand at x = -4, -2, 0, 2 and 4, with z going 0, 1.5, 0, 1.5, 0, so they
            // form two staggered rows.
            tree.transform().setPosition({-4.0F + 2.0F * static_cast<float>(i), 0, (i % 2) * 1.5F});
            // The same pitch as the battle camera, so the flat sprites meet its view squarely.
            tree.transform().setEulerAngles({40, 0, 0});
            tree.picture = picture("Res/Test/tree.png");
            // The pivot is the middle of the bottom edge, which puts the foot of the trunk on the
            // ground at y = 0.
            tree.pivot = {0.5F, 0};
            tree.depthSorted = true;
            tree.castsShadow = true;
            tree.shadowSize = 0.9F;
        }
        auto& line = Object::create("beam").addComponent<engine::LineVisual>();
        // The beam, the route and the pool sit 0.1, 0.02 and 0.01 above the ground plane rather
        // than in it.
        line.points = {{-5, 0.1F, -2}, {-1, 0.1F, -2.5F}, {3, 0.1F, -1.5F}};
        line.startWidth = 0.4F;
        line.endWidth = 0.15F;
        line.picture = picture("Res/Test/band.png");
        line.sortingLayer = engine::SortingLayer::GroundLayer;
        auto& route = Object::create("route").addComponent<engine::RouteArrow>();
        route.points = {{-6, 0.02F, -3.5F}, {0, 0.02F, -3.5F}, {5, 0.02F, -1}};
        route.picture = picture("Res/Test/arrow.png");
        route.sortingLayer = engine::SortingLayer::GroundLayer;
        auto& projector = Object::create("ring").addComponent<engine::GroundProjector>();
        // Hangs four units up and points straight down, so the ring lands on the ground around x =
        // 3, z = 2.
        projector.transform().setPosition({3, 4, 2});
        projector.transform().setEulerAngles({90, 0, 0});
        projector.picture = picture("Res/Test/ring.png");
        projector.orthographicSize = 1.2F;
        auto& disc = Object::create("pool").addComponent<engine::MeshVisual>();
        disc.shape = engine::MeshShape::Disc;
        disc.size = {2.5F, 1.5F};
        disc.color = Color{0.2F, 0.5F, 1, 0.6F};
        disc.transform().setPosition({-4, 0.01F, -1});
        disc.sortingLayer = engine::SortingLayer::GroundLayer;
        // One unit high and centred at 0.5, the box stands on the ground. Its long time keeps the
        // debug lines from running out after a single frame.
        m_engine.service<engine::DebugDraw>().wireBox({0, 0.5F, 3}, {1, 1, 1}, Color{1, 0.3F, 0.3F, 1}, 100);
    }
};

TEST_F(SteadySceneTest, ASteadyFrameDecodesNothingAndMakesNoTexture) {
    // The first frames may decode and upload whatever the scene needs; totals are taken only after
    // them.
    runFrames(3);
    const int textures = m_graphics->texturesMade;
    const int decoded = m_graphics->imagesDecoded;
    const int rasterised = m_graphics->drawingsRasterised;
    // Without this, a scene that loaded no pictures would pass the comparisons below with zeros.
    EXPECT_GT(textures, 0);
    runFrames(20);
    EXPECT_EQ(m_graphics->texturesMade, textures);
    EXPECT_EQ(m_graphics->imagesDecoded, decoded);
    EXPECT_EQ(m_graphics->drawingsRasterised, rasterised);
    // 3 + 20 frames: the totals stood still while frames were really drawn, not because drawing
    // stopped.
    EXPECT_EQ(m_graphics->framesDrawn, 23);
    savePicture("steady-scene");
}

} // namespace
} // namespace kelvarra::test
