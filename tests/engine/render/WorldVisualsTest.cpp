/*
 * Draws each kind of world visual with flat-coloured pictures and reads single pixels back to see
 * where it landed. The fixture registers the pictures, and each test places a camera and its
 * visuals, calls runFrames() and samples through at(), which projects a world point to a pixel.
 * Because points are given in world units, the same expectations hold at every screen size in the
 * list at the end. Samples sit just inside and just outside an edge, so a wrong size, pivot or
 * angle changes a colour. Changes made to a visual after a run show only once runFrames() is
 * called again.
 */
#include "Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/GroundProjector.h"
#include "engine/render/LineVisual.h"
#include "engine/render/Material.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Shadows.h"
#include "engine/render/SpriteVisual.h"
#include "support/ScreenTest.h"

#include <gmock/gmock.h>

namespace kelvarra::test {
namespace {

using engine::Camera;
using engine::Color;
using engine::Object;

/// A drawing of `width` × `height` interface units in one colour, or in two halves, left and right.
std::string drawing(const std::string& left, const std::string& right = "", int width = 100, int height = 100) {
    // Whole-number division, so an even width gives two equal halves. The right half is painted
    // over a full-width left colour, which leaves no gap between them.
    const std::string half = std::to_string(width / 2);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"><rect width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" fill=\"" + left + "\"/>" +
           (right.empty() ? ""
                          : "<rect x=\"" + half + "\" width=\"" + half + "\" height=\"" + std::to_string(height) +
                                "\" fill=\"" + right + "\"/>") +
           "</svg>";
}

class WorldVisualsTest : public ScreenTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    // The size is set in the constructor because that runs before SetUp().
    WorldVisualsTest() { m_size = GetParam(); }

    void SetUp() override {
        ScreenTest::SetUp();
        addAsset("Res/Test/red.png", drawing("#f00"));
        addAsset("Res/Test/green.png", drawing("#0f0"));
        addAsset("Res/Test/halves.png", drawing("#f00", "#00f"));
        addAsset("Res/Test/grey.png", drawing("#808080"));
        addAsset("Res/Test/white.png", drawing("#fff"));
    }

    std::shared_ptr<engine::PictureAsset> picture(const std::string& path) {
        return m_engine.assets().find<engine::PictureAsset>(path);
    }

    /// A camera high above the origin looking straight down, the screen's top toward +z.
    Camera& addTopCamera() {
        Camera& camera = addCamera("top");
        camera.transform().setPosition({0, 10, 0});
        camera.transform().setEulerAngles({90, 0, 0});
        return camera;
    }

    // The 100 by 100 drawings come out one world unit square, centred on the object unless a test
    // moves the pivot.
    engine::SpriteVisual& addSprite(glm::vec3 at, const std::string& path) {
        auto& sprite = Object::create("sprite").addComponent<engine::SpriteVisual>();
        sprite.transform().setPosition(at);
        sprite.picture = picture(path);
        return sprite;
    }

    // Drops the depth from the projected point and cuts it to whole pixels, which is why samples
    // keep a small distance from edges.
    glm::ivec4 at(const Camera& camera, glm::vec3 world) {
        return pixel(glm::ivec2(glm::vec2(camera.worldToScreen(world))));
    }
};

TEST_P(WorldVisualsTest, ASpriteShowsItsPictureAtItsPlaceAndSize) {
    const Camera& camera = addCamera();
    addSprite({2, 1, 0}, "Res/Test/red.png");
    auto& pivoted = addSprite({-2, 0, 0}, "Res/Test/green.png");
    // The pivot at the lower left corner and double width make this sprite cover x from -2 to 0
    // and y from 0 to 1.
    pivoted.pivot = {0, 0};
    pivoted.transform().setLocalScale({2, 1, 1});
    runFrames();
    EXPECT_EQ(at(camera, {2, 1, 0}), kRed);
    // The red sprite reaches from 1.5 to 2.5 across: 2.45 is inside it and 2.55 outside.
    EXPECT_EQ(at(camera, {2.45F, 1.45F, 0}), kRed);
    EXPECT_EQ(at(camera, {2.55F, 1, 0}), kBlack);
    EXPECT_EQ(at(camera, {-1.9F, 0.1F, 0}), kGreen);
    EXPECT_EQ(at(camera, {-0.1F, 0.9F, 0}), kGreen);
    EXPECT_EQ(at(camera, {-2.1F, 0.1F, 0}), kBlack);
    EXPECT_EQ(at(camera, {-1, -0.1F, 0}), kBlack);
}

TEST_P(WorldVisualsTest, ASpriteFlipsAndTurnsToTheCamera) {
    const Camera& camera = addCamera();
    // The picture is red on the left, so after the flip the left sample at -2.25 has to be blue.
    addSprite({-2, 0, 0}, "Res/Test/halves.png").flipX = true;
    auto& edgeOn = addSprite({2, 0, 0}, "Res/Test/red.png");
    // Turned 90 degrees, the sprite has no width on screen and 2.3 stays black. The third sprite
    // has the same turn, but facesCamera overrules it.
    edgeOn.transform().setEulerAngles({0, 90, 0});
    auto& facing = addSprite({0, 2, 0}, "Res/Test/red.png");
    facing.transform().setEulerAngles({0, 90, 0});
    facing.facesCamera = true;
    runFrames();
    EXPECT_EQ(at(camera, {-2.25F, 0, 0}), kBlue);
    EXPECT_EQ(at(camera, {-1.75F, 0, 0}), kRed);
    EXPECT_EQ(at(camera, {2.3F, 0, 0}), kBlack);
    EXPECT_EQ(at(camera, {0.3F, 2, 0}), kRed);
}

TEST_P(WorldVisualsTest, AFlipbookShowsItsFramesInTurn) {
    const Camera& camera = addCamera();
    auto& sprite = addSprite({0, 0, 0}, "Res/Test/red.png");
    auto& book = sprite.object().addComponent<engine::SpriteFlipbook>();
    book.frames = {picture("Res/Test/red.png"), picture("Res/Test/green.png")};
    // Four frames a second give each picture 0.25 s. The samples fall at 0.1 s (first), 0.3 s
    // (second) and 0.5 s (first again).
    book.framesPerSecond = 4;
    runFrames(1, 0.1F);
    EXPECT_EQ(at(camera, {0, 0, 0}), kRed);
    runFrames(2, 0.1F);
    EXPECT_EQ(at(camera, {0, 0, 0}), kGreen);
    runFrames(2, 0.1F);
    EXPECT_EQ(at(camera, {0, 0, 0}), kRed) << "it loops";
    book.loop = false;
    // By now 1.5 s have passed, which is step 6. Looping would show the even step's red, so green
    // proves that the book holds its last frame.
    runFrames(10, 0.1F);
    EXPECT_EQ(at(camera, {0, 0, 0}), kGreen) << "and stays on the last frame when it does not";
}

TEST_P(WorldVisualsTest, AMeshLiesLevelAndRepeatsItsPicture) {
    const Camera& camera = addTopCamera();
    auto& plane = Object::create("plane").addComponent<engine::MeshVisual>();
    plane.shape = engine::MeshShape::Plane;
    // Covers x from -1 to 1 and z from -0.5 to 0.5. With two repeats across, each colour band is
    // 0.5 wide and the samples hit the band middles.
    plane.size = {2, 1};
    plane.tile = 1;
    plane.picture = picture("Res/Test/halves.png");
    auto& disc = Object::create("disc").addComponent<engine::MeshVisual>();
    disc.shape = engine::MeshShape::Disc;
    disc.size = {2, 2};
    disc.color = Color{0, 1, 0, 1};
    disc.transform().setPosition({0, 0, 3});
    runFrames();
    for (const auto& [x, wanted] : {std::pair{-0.75F, kRed}, {-0.25F, kBlue}, {0.25F, kRed}, {0.75F, kBlue}}) {
        EXPECT_EQ(at(camera, {x, 0, 0.2F}), wanted) << x;
    }
    EXPECT_EQ(at(camera, {1.1F, 0, 0}), kBlack);
    EXPECT_EQ(at(camera, {0, 0, 0.6F}), kBlack);
    // The disc has radius 1 around z = 3. An offset of 0.6 both ways is 0.85 from its centre, and
    // 0.8 both ways is 1.13.
    EXPECT_EQ(at(camera, {0.6F, 0, 3.6F}), kGreen);
    EXPECT_EQ(at(camera, {0.8F, 0, 3.8F}), kBlack) << "outside the disc, inside its square";
    // Stops here if there are no bounds, since the next lines dereference them.
    ASSERT_TRUE(plane.bounds());
    EXPECT_EQ(plane.bounds()->min, glm::vec3(-1, 0, -0.5F));
    EXPECT_EQ(plane.bounds()->max, glm::vec3(1, 0, 0.5F));
}

TEST_P(WorldVisualsTest, SavedLightingMultipliesItsMeshes) {
    const Camera& camera = addTopCamera();
    auto& plane = Object::create("plane").addComponent<engine::MeshVisual>();
    plane.shape = engine::MeshShape::Plane;
    plane.size = {4, 4};
    plane.picture = picture("Res/Test/white.png");
    auto& saved = Object::create("lighting").addComponent<engine::SavedLightmaps>();
    saved.lightmaps = {{nullptr, picture("Res/Test/red.png")}, {nullptr, picture("Res/Test/grey.png")}};
    saved.visuals = {&plane};
    saved.indices = {1};
    // Two entries come before the saved ones, as if other lighting had been loaded first. The
    // saved set therefore starts at 2, which is what apply() is given.
    engine::service<engine::SceneLightmaps>().entries = {{}, {}, saved.lightmaps[0], saved.lightmaps[1]};
    saved.apply(2);
    runFrames();
    // Saved index 1 plus the start of 2 gives entry 3, the grey one; white times grey 0x80 is 128.
    // Entry 2 would have turned the plane red.
    EXPECT_TRUE(near(at(camera, {0, 0, 0}), {128, 128, 128, 255}));
}

TEST_P(WorldVisualsTest, ALineFacesTheCameraAndTapers) {
    const Camera& camera = addCamera();
    auto& line = Object::create("line").addComponent<engine::LineVisual>();
    line.points = {{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}};
    line.startWidth = 0.6F;
    line.endWidth = 0.2F;
    line.color = Color{1, 0, 0, 1};
    runFrames();
    // Near the start the line is almost 0.6 wide, so it reaches about 0.3 to each side: 0.25 is
    // covered and 0.35 is not.
    EXPECT_EQ(at(camera, {-2.9F, 0.25F, 0}), kRed);
    EXPECT_EQ(at(camera, {-2.9F, 0.35F, 0}), kBlack);
    EXPECT_EQ(at(camera, {0, 2.8F, 0}), kRed);
    // Near the end the width is about 0.21, so 0.15 from the middle is already outside.
    EXPECT_EQ(at(camera, {0.15F, 2.8F, 0}), kBlack);
    EXPECT_EQ(at(camera, {0.1F, 0.1F, 0}), kRed) << "the corner is joined";
}

TEST_P(WorldVisualsTest, RouteArrowsMoveAlongTheirPoints) {
    const Camera& camera = addTopCamera();
    auto& arrows = Object::create("route").addComponent<engine::RouteArrow>();
    arrows.points = {{-4, 0, 0}, {4, 0, 0}};
    arrows.picture = picture("Res/Test/red.png");
    arrows.spacing = 2;
    arrows.size = 0.5F;
    arrows.speed = 0.5F;
    // A frame of no time draws the arrows in their starting places.
    runFrames(1, 0.0F);
    EXPECT_EQ(at(camera, {-2, 0, 0}), kRed);
    EXPECT_EQ(at(camera, {-1, 0, 0}), kBlack);
    // Four frames of 0.5 s at speed 0.5 move the arrows by 1, half their spacing of 2. Arrows and
    // gaps change places, so the two samples swap colours.
    runFrames(4, 0.5F);
    EXPECT_EQ(at(camera, {-1, 0, 0}), kRed);
    EXPECT_EQ(at(camera, {-2, 0, 0}), kBlack);
}

TEST_P(WorldVisualsTest, AProjectorLiesOnTheGroundBelowAndColoursAroundIt) {
    const Camera& camera = addTopCamera();
    auto& projector = Object::create("projector").addComponent<engine::GroundProjector>();
    projector.transform().setPosition({2, 5, 1});
    projector.transform().setEulerAngles({90, 0, 0});
    projector.picture = picture("Res/Test/halves.png");
    // Half a unit up and down and, with the aspect ratio of 2, one unit to each side: the picture
    // covers x from 1 to 3 and z from 0.5 to 1.5.
    projector.orthographicSize = 0.5F;
    projector.aspectRatio = 2;
    projector.surround = Color{0, 1, 0, 1};
    runFrames();
    EXPECT_EQ(at(camera, {1.5F, 0, 1}), kRed);
    EXPECT_EQ(at(camera, {2.5F, 0, 1}), kBlue);
    // Just past the picture's edge at z = 1.5; the next sample is far away, to show that the
    // surround fills the ground and is no mere border.
    EXPECT_EQ(at(camera, {2, 0, 1.6F}), kGreen);
    EXPECT_EQ(at(camera, {-3, 0, -2}), kGreen);
}

TEST_P(WorldVisualsTest, CastersDropASoftShadowThatLeansWithTheSun) {
    const Camera& camera = addTopCamera();
    auto& ground = Object::create("ground").addComponent<engine::MeshVisual>();
    ground.shape = engine::MeshShape::Plane;
    ground.size = {20, 20};
    ground.sortingLayer = engine::SortingLayer::Terrain;
    auto& caster = addSprite({0, 0.5F, 0}, "Res/Test/red.png");
    caster.castsShadow = true;
    caster.shadowSize = 2;
    caster.sortingLayer = engine::SortingLayer::Terrain;
    runFrames();
    // The sprite stands edge-on to this camera; its shadow is twice as wide as it, 0.9 deep.
    const glm::ivec4 middle = at(camera, {0, 0, 0.05F});
    // The sample lies 0.05 off the sprite's own edge-on line. 255 × (1 - 0.35) is 165.75, hence
    // 166.
    EXPECT_TRUE(near(middle, {166, 166, 166, 255})) << middle.r << " from 0.35 black over white";
    EXPECT_GT(at(camera, {0.5F, 0, 0.05F}).r, middle.r) << "softer away from the middle";
    // The shadow is 2 wide, so it ends at x = 1 and the bare white ground shows at 1.2.
    EXPECT_EQ(at(camera, {1.2F, 0, 0.05F}), glm::ivec4(255, 255, 255, 255));
    auto& sun = Object::create("sun").addComponent<engine::Sunlight>();
    sun.shadowStrength = 0.5F;
    // The yaw of 90 degrees sends the light towards +x, so the darkest part moves to about 0.5,
    // and the edge now reaches 1.2. At strength 0.5 the middle is 255 × 0.5, near 128.
    sun.transform().setEulerAngles({50, 90, 0});
    runFrames();
    EXPECT_TRUE(near(at(camera, {0.5F, 0, 0.05F}), {128, 128, 128, 255}));
    EXPECT_GT(at(camera, {1.2F, 0, 0.05F}).r, 200);
    EXPECT_LT(at(camera, {1.2F, 0, 0.05F}).r, 255);
}

TEST_P(WorldVisualsTest, MaterialsShareTheirLookAndAVisualMayOverrideItsColour) {
    const Camera& camera = addCamera();
    addAsset("Res/Test/tinted.mat", R"({"shader": "Additive", "color": "#0000ff", "picture": "Res/Test/white.png"})");
    const auto material = m_engine.assets().find<engine::Material>("Res/Test/tinted.mat");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader, engine::Shader::Additive);
    auto& first = addSprite({-2, 0, 0}, "Res/Test/red.png");
    first.material = material;
    auto& second = addSprite({2, 0, 0}, "Res/Test/red.png");
    second.material = material;
    // Replaces the material's blue for this sprite alone; the material's white picture and
    // Additive shader still apply.
    second.colorOverride = Color{0, 1, 0, 1};
    // Made last but ordered below the others, so it is drawn first and the green has red to add
    // to.
    addSprite({2, 0, 0}, "Res/Test/red.png").sortingOrder = -1;
    runFrames();
    // The material's white picture is used in place of the sprite's red one; red times blue would
    // have been black.
    EXPECT_EQ(at(camera, {-2, 0, 0}), kBlue);
    EXPECT_EQ(at(camera, {2, 0, 0}), glm::ivec4(255, 255, 0, 255)) << "green added over red";
    addAsset("Res/Test/wrong.mat", R"({"shader": "Glass"})");
    // An unknown shader name makes the whole material fail to load, and the log must hold that one
    // error and nothing else.
    EXPECT_EQ(m_engine.assets().find<engine::Material>("Res/Test/wrong.mat"), nullptr);
    EXPECT_THAT(m_log.errors(), testing::ElementsAre(testing::HasSubstr("no shader \"Glass\"")));
}

TEST_P(WorldVisualsTest, AMaterialRepeatsAndSlidesItsPictureWithNoSeamBetweenTheRepeats) {
    const Camera& camera = addTopCamera();
    addAsset("Res/Test/laid.mat", R"({"picture": "Res/Test/halves.png", "scale": [2, 3], "offset": [0.25, 0]})");
    auto& projector = Object::create("projector").addComponent<engine::GroundProjector>();
    projector.transform().setEulerAngles({90, 0, 0});
    projector.material = m_engine.assets().find<engine::Material>("Res/Test/laid.mat");
    ASSERT_TRUE(projector.material);
    projector.orthographicSize = 0.5F;
    projector.aspectRatio = 2;
    runFrames();
    // Across x from -1 to 1 the picture shows from a quarter in: red, blue, red, blue, red. Without the slide the
    // second to fifth would be the other colour.
    const auto expectBands = [&](float z) {
        // The rectangle is 2 wide with 2 repeats, so the picture position is x + 1.25. At x = -0.6
        // it is 0.65, in the blue half; at -0.1 it is 1.15, back in red.
        for (const auto& [x, wanted] :
             {std::pair{-0.9F, kRed}, {-0.6F, kBlue}, {-0.1F, kRed}, {0.4F, kBlue}, {0.9F, kRed}}) {
            EXPECT_EQ(at(camera, {x, 0, z}), wanted) << x << ", " << z;
        }
    };
    expectBands(0.4F);
    // Where one repeat down meets the next.
    expectBands(0.5F - 1.0F / 3);
    expectBands(0.5F - 2.0F / 3);
    EXPECT_EQ(at(camera, {0, 0, 0.6F}), kBlack);

    // The field is changed in the material itself and takes effect in the next frame. The position
    // becomes x + 1.5: 0.6, blue, at -0.9 and 1.15, red, at -0.35.
    projector.material->pictureLayout.offset.x = 0.5F;
    runFrames();
    EXPECT_EQ(at(camera, {-0.9F, 0, 0}), kBlue) << "slid a quarter more";
    EXPECT_EQ(at(camera, {-0.35F, 0, 0}), kRed);
    projector.round = true;
    runFrames();
    EXPECT_EQ(at(camera, {-0.9F, 0, 0}), kBlue) << "within the ellipse";
    // The half axes are 1 and 0.5. At this point 0.9² + 0.8² = 1.45 is more than 1, so it is
    // outside the ellipse; on the axis the sum is only 0.81.
    EXPECT_EQ(at(camera, {-0.9F, 0, 0.4F}), kBlack) << "in the rectangle's corner";
}

TEST_P(WorldVisualsTest, AVisualsOwnMaterialLeavesTheSharedOneAlone) {
    const Camera& camera = addTopCamera();
    addAsset("Res/Test/shared.mat", R"({"picture": "Res/Test/halves.png"})");
    const auto shared = m_engine.assets().find<engine::Material>("Res/Test/shared.mat");
    auto& first = Object::create("first").addComponent<engine::LineVisual>();
    first.points = {{-2, 0, 1}, {2, 0, 1}};
    first.startWidth = first.endWidth = 0.4F;
    first.material = shared;
    auto& second = Object::create("second").addComponent<engine::LineVisual>();
    second.points = {{-2, 0, -1}, {2, 0, -1}};
    second.startWidth = second.endWidth = 0.4F;
    second.material = shared;
    // ownMaterial() gives this line a material of its own, so the doubled scale does not reach the
    // first line, which still uses the shared one.
    second.ownMaterial().pictureLayout.scale = {2, 1};
    EXPECT_EQ(&second.ownMaterial(), second.material.get()) << "made once";
    runFrames();
    // Each line is 4 long. Shown once, the picture changes colour at x = 0; shown twice, it
    // changes at -1, 0 and 1.
    for (const auto& [x, once, twice] :
         {std::tuple{-1.5F, kRed, kRed}, {-0.5F, kRed, kBlue}, {0.5F, kBlue, kRed}, {1.5F, kBlue, kBlue}}) {
        EXPECT_EQ(at(camera, {x, 0, 1}), once) << x;
        EXPECT_EQ(at(camera, {x, 0, -1}), twice) << x;
    }
    EXPECT_EQ(shared->pictureLayout.scale, glm::vec2(1, 1));
}

TEST_P(WorldVisualsTest, DebugLinesLastAFrameOrTheirTime) {
    const Camera& camera = addCamera();
    auto& debug = m_engine.service<engine::DebugDraw>();
    // Given no time, so it lasts a single frame; the box and circle are given one second.
    debug.line({-3, 0, 0}, {3, 0, 0}, Color{1, 0, 0, 1});
    debug.wireBox({0, 2, 0}, {2, 2, 0}, Color{0, 1, 0, 1}, 1);
    debug.circle({0, -2, 0}, 1, {0, 0, 1}, Color{0, 0, 1, 1}, 1);
    runFrames(1, 0.25F);
    EXPECT_EQ(at(camera, {1, 0, 0}), kRed);
    // The box is 2 high around y = 2, so its top edge is at 3. The circle of radius 1 around y =
    // -2 has its top at -1.
    EXPECT_EQ(at(camera, {0.5F, 3, 0}), kGreen);
    EXPECT_EQ(at(camera, {0, -1, 0}), kBlue);
    runFrames(1, 0.25F);
    EXPECT_EQ(at(camera, {1, 0, 0}), kBlack);
    EXPECT_EQ(at(camera, {0.5F, 3, 0}), kGreen);
    runFrames(4, 0.25F);
    EXPECT_EQ(at(camera, {0.5F, 3, 0}), kBlack);
    // After 1.5 s the box and circle have run out too. An empty count shows that they were
    // dropped, not just left undrawn.
    EXPECT_EQ(debug.count(), 0U);
}

TEST_P(WorldVisualsTest, AMissingOrDamagedPictureIsLoggedOnceAndTheRestDraws) {
    const Camera& camera = addCamera();
    addAsset("Res/Test/damaged.png", "<svg width='100' height='100'><rect></svg>");
    addSprite({-2, 0, 0}, "Res/Test/damaged.png");
    auto& missing = addSprite({0, 0, 0}, "Res/Test/red.png");
    // Made directly instead of through find(), so that the sprite holds a picture whose path was
    // never registered.
    missing.picture = std::make_shared<engine::PictureAsset>("Res/Test/gone.png", "");
    addSprite({2, 0, 0}, "Res/Test/red.png");
    // Three frames, so an error logged on every draw would appear three times; ElementsAre allows
    // exactly one for each bad picture, in this order.
    runFrames(3);
    EXPECT_EQ(at(camera, {2, 0, 0}), kRed);
    EXPECT_EQ(at(camera, {-2, 0, 0}), kBlack);
    EXPECT_THAT(m_log.errors(), testing::ElementsAre(testing::HasSubstr("damaged.png is damaged"),
                                                     testing::HasSubstr("gone.png is missing")));
}

// Two wide 16:9 screens and one 4:3. The narrowest view shows 10 × 4 / 3 = 13.3 units across, so
// samples have to stay within about 6.6 of the centre.
INSTANTIATE_TEST_SUITE_P(Sizes, WorldVisualsTest,
                         testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(1024, 768)),
                         sizeName);

} // namespace
} // namespace kelvarra::test
