/*
 * Checks what the renderer puts on screen for cameras, squares and overlays, by running frames and
 * reading pixels back. A test sets up its scene, runs one or more frames and looks up the pixel
 * where the camera says a world point lies. The suite runs at three screen sizes, so positions are
 * derived from m_size or from the camera instead of being fixed. Screen positions count y up from
 * the bottom, whereas the quads and rectangles of overlays count it down from the top.
 */
#include "engine/render/Renderer.h"

#include "Scenes.h"
#include "engine/core/Engine.h"
#include "engine/render/Pictures.h"
#include "support/ScreenTest.h"

#include <gmock/gmock.h>

namespace kelvarra::test {
namespace {

using engine::Camera;
using engine::Color;
using engine::SortingLayer;

constexpr Color kRedColour{1, 0, 0, 1};
constexpr Color kGreenColour{0, 1, 0, 1};
constexpr Color kBlueColour{0, 0, 1, 1};

class RendererTest : public ScreenTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    // The constructor runs before SetUp, so the size is in place when the fixture is set up.
    RendererTest() { m_size = GetParam(); }

    // Drops the depth and cuts the position to whole pixels, ready for pixel().
    glm::ivec2 screenOf(const Camera& camera, glm::vec3 world) {
        return glm::ivec2(glm::vec2(camera.worldToScreen(world)));
    }
};

TEST_P(RendererTest, DrawsASquareWhereTheCameraSeesIt) {
    const Camera& camera = addCamera();
    addSquare({2, 1, 0}, kRedColour);
    runFrames();
    const glm::vec2 size = m_size;
    // Ten units from top to bottom: one unit is a tenth of the height.
    EXPECT_EQ(screenOf(camera, {2, 1, 0}), glm::ivec2(size / 2.0F + glm::vec2(2, 1) * size.y / 10.0F));
    EXPECT_EQ(pixel(screenOf(camera, {2, 1, 0})), kRed);
    // The square reaches half a unit from its centre: 2.4 is inside its right edge at 2.5, and 2.6
    // is outside.
    EXPECT_EQ(pixel(screenOf(camera, {2.4F, 1.4F, 0})), kRed);
    EXPECT_EQ(pixel(screenOf(camera, {2.6F, 1, 0})), kBlack);
    EXPECT_EQ(pixel(screenOf(camera, {0, 0, 0})), kBlack);
}

TEST_P(RendererTest, ScreenRaysPassThroughWhatIsShownThere) {
    Camera& camera = addCamera();
    camera.transform().setPosition({3, 12, -9});
    camera.transform().setEulerAngles({40, 10, 0});
    for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(4, 0, 2), glm::vec3(-3, 1, 5)}) {
        const glm::vec3 screen = camera.worldToScreen(world);
        const engine::Ray ray = camera.screenRay(screen);
        // The z of a screen position is the distance along the ray, so the two calls undo each
        // other. The camera is turned and moved so that mixed-up axes would show.
        const glm::vec3 reached = ray.at(screen.z);
        EXPECT_NEAR(glm::distance(reached, world), 0, 1e-3) << world.x << " " << world.y << " " << world.z;
        EXPECT_NEAR(glm::dot(ray.direction, camera.transform().forward()), 1, 1e-5);
    }
}

TEST_P(RendererTest, LayerThenOrderThenDepthDecideWhatIsOnTop) {
    const Camera& camera = addCamera();
    // Three pairs of squares, each on one spot. In the first two the winner is added first, so the
    // order of adding cannot explain the result; in the third the smaller z is nearer to the
    // camera.
    auto& ground = addSquare({-3, 0, 0}, kRedColour);
    ground.sortingLayer = SortingLayer::Overlay;
    addSquare({-3, 0, 0}, kGreenColour);
    auto& low = addSquare({0, 0, 0}, kBlueColour);
    low.sortingOrder = 5;
    addSquare({0, 0, 0}, kRedColour);
    auto& far = addSquare({3, 0, 1}, kGreenColour);
    far.depthSorted = true;
    auto& near = addSquare({3, 0, 0}, kBlueColour);
    near.depthSorted = true;
    runFrames();
    EXPECT_EQ(pixel(screenOf(camera, {-3, 0, 0})), kRed);
    EXPECT_EQ(pixel(screenOf(camera, {0, 0, 0})), kBlue);
    EXPECT_EQ(pixel(screenOf(camera, {3, 0, 0})), kBlue);
}

TEST_P(RendererTest, TheCullingMaskHidesLayers) {
    Camera& camera = addCamera();
    // Bit n of the mask stands for layer n, so this hides layer 3 and leaves layer 4 visible.
    camera.cullingMask = ~(1U << 3U);
    auto& hidden = addSquare({0, 0, 0}, kRedColour);
    hidden.object().setLayer(3);
    addSquare({2, 0, 0}, kRedColour).object().setLayer(4);
    runFrames();
    EXPECT_EQ(pixel(screenOf(camera, {0, 0, 0})), kBlack);
    EXPECT_EQ(pixel(screenOf(camera, {2, 0, 0})), kRed);
}

TEST_P(RendererTest, AMinimapCameraDrawsOnlyInsideItsViewport) {
    addCamera();
    Camera& minimap = addCamera("minimap");
    minimap.depth = 1;
    minimap.viewport = {0.75F, 0.75F, 0.25F, 0.25F};
    minimap.orthographicSize = 20;
    minimap.background = kBlueColour;
    minimap.cullingMask = 1U << 5U;
    // Large enough to spill out of the viewport, were it not clipped.
    addSquare({0, 0, 0}, kGreenColour).object().setLayer(5);
    minimap.object().transform().setLocalScale({1, 1, 1});
    auto& wide = addSquare({0, 0, 0}, kGreenColour);
    wide.object().setLayer(5);
    wide.transform().setLocalScale({200, 200, 1});
    runFrames();
    const glm::vec2 size = m_size;
    // The viewport runs from 0.75 to 1 on both axes, so 0.875 is its middle.
    const glm::ivec2 inside = glm::ivec2(size * 0.875F);
    EXPECT_EQ(pixel(inside), kGreen);
    EXPECT_EQ(pixel(glm::ivec2(size * 0.74F)), kGreen) << "the main camera sees layer 5 too";
    wide.object().setActive(false);
    runFrames();
    // With the square gone, the minimap's blue begins at 0.75 of the frame and must not reach
    // 0.74, where the main camera's black remains.
    EXPECT_EQ(pixel(glm::ivec2(size * 0.76F)), kBlue);
    EXPECT_EQ(pixel(glm::ivec2(size * 0.74F)), kBlack);
    EXPECT_EQ(pixel(glm::ivec2(size * 0.99F)), kBlue);
}

TEST_P(RendererTest, AScreenFillingBackgroundClearsTheFrameInsteadOfBeingDrawn) {
    addCamera().background = kGreenColour;
    Camera& minimap = addCamera("minimap");
    minimap.depth = 1;
    minimap.viewport = {0.75F, 0.75F, 0.25F, 0.25F};
    minimap.background = kBlueColour;
    runFrames();
    const glm::vec2 size = m_size;
    EXPECT_EQ(pixel(glm::ivec2(size * 0.5F)), kGreen);
    EXPECT_EQ(pixel(glm::ivec2(size * 0.9F)), kBlue);
    // Only the minimap's background is a drawn piece.
    EXPECT_EQ(engine::Engine::current().service<engine::Renderer>().list().pieces().size(), 1U);
}

class VisibilityLog final : public engine::Component {
public:
    std::vector<std::string> calls;
    void OnVisible() override { calls.emplace_back("visible"); }
    void OnInvisible() override { calls.emplace_back("invisible"); }
};

TEST_P(RendererTest, TellsComponentsWhenTheirVisualEntersOrLeavesEveryView) {
    addCamera();
    Camera& second = addCamera("second");
    second.transform().setPosition({30, 0, -10});
    auto& square = addSquare({0, 0, 0}, kRedColour);
    auto& log = square.object().addComponent<VisibilityLog>();
    runFrames(2);
    // The square leaves the first view and enters the second between two frames. It stays visible
    // to some camera, so neither callback may run.
    square.transform().setPosition({30, 0, 0});
    runFrames(2);
    // Now it is outside both views, which gives the single "invisible".
    square.transform().setPosition({60, 0, 0});
    runFrames();
    EXPECT_THAT(log.calls, testing::ElementsAre("visible", "invisible"));
    EXPECT_FALSE(square.visible());
}

TEST_P(RendererTest, OverlaysDrawOverEveryCameraInTheirOrder) {
    const Camera& camera = addCamera();
    addSquare({0, 0, 0}, kRedColour).sortingLayer = SortingLayer::Overlay;
    auto& renderer = m_engine.service<engine::Renderer>();
    const auto cover = [this](std::uint32_t colour) {
        // The inner function outlives this call, so it holds the colour by value.
        return [this, colour](engine::OverlayContext& overlay) {
            const glm::vec2 size = m_size;
            const engine::Vertex corners[4] = {{{0, 0}, {0, 0}, colour},
                                               {{size.x, 0}, {1, 0}, colour},
                                               {size, {1, 1}, colour},
                                               {{0, size.y}, {0, 1}, colour}};
            // The square is on the Overlay layer and this quad on Terrain, yet the quad covers it:
            // the overlay's pass counts before the layer.
            overlay.list.addQuad({overlay.pass, SortingLayer::Terrain}, 0, engine::Shader::Alpha, corners);
        };
    };
    // Added in reverse, so that blue on top proves that the number decides and not the order of
    // adding.
    renderer.addOverlay(2, cover(kBlueColour.packed()));
    renderer.addOverlay(1, cover(kGreenColour.packed()));
    runFrames();
    EXPECT_EQ(pixel(screenOf(camera, {0, 0, 0})), kBlue);
    renderer.addOverlay(3, cover(kGreenColour.withAlpha(0.5F).packed()));
    runFrames();
    // Half green over blue leaves about 0.5 × 255 ≈ 128 of each; `near` allows for rounding.
    EXPECT_TRUE(near(pixel(screenOf(camera, {0, 0, 0})), {0, 128, 128, 255}));
}

class BrokenVisual final : public engine::Visual {
public:
    void draw(engine::RenderContext& /*context*/) override { throw std::out_of_range("no such frame"); }
};

TEST_P(RendererTest, AVisualThatFailsIsLoggedOnceAndTheRestDraws) {
    const Camera& camera = addCamera();
    engine::Object::create("broken").addComponent<BrokenVisual>();
    addSquare({0, 0, 0}, kRedColour);
    // The visual throws in each of the three frames, but only the first may be logged, with the
    // object's name and the exception's text. The square must be drawn all the same.
    runFrames(3);
    EXPECT_EQ(pixel(screenOf(camera, {0, 0, 0})), kRed);
    EXPECT_THAT(m_log.errors(), testing::ElementsAre(testing::HasSubstr("\"broken\" cannot be drawn: no such frame")));
}

TEST_P(RendererTest, TheInterfaceShowsACameraThatIsNotOnScreenInItsRectangle) {
    const Camera& main = addCamera();
    Camera& hidden = addCamera("map");
    hidden.onScreen = false;
    hidden.transform().setPosition({50, 0, -10});
    hidden.background = kBlueColour;
    addSquare({50, 0, 0}, kRedColour);
    auto& renderer = m_engine.service<engine::Renderer>();
    renderer.addOverlay(0, [&](engine::OverlayContext& overlay) {
        // The rectangle is measured from the top left: its middle is at x = 10 + 100 and y = 10 +
        // 50, which is m_size.y - 60 from the bottom. Its right edge is at 210, so x = 220 below
        // is outside.
        renderer.drawCamera(hidden, overlay.list, overlay.pass, {10, 10, 200, 100});
    });
    runFrames();
    EXPECT_EQ(pixel({110, m_size.y - 60}), kRed) << "the middle of the rectangle";
    // Ten units fill the rectangle's 100 pixels, so the square covers only some 10 pixels around
    // the middle and the hidden camera's background shows here.
    EXPECT_EQ(pixel({20, m_size.y - 20}), kBlue);
    EXPECT_EQ(pixel({220, m_size.y - 60}), kBlack);
    // The hidden camera must leave the rest of the screen alone.
    EXPECT_EQ(pixel(screenOf(main, {0, 0, 0})), kBlack);
}

// Two sizes are 16:9 and one is 4:3, so a mistake in handling the aspect ratio shows as well.
INSTANTIATE_TEST_SUITE_P(Sizes, RendererTest,
                         testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(1024, 768)),
                         sizeName);

} // namespace
} // namespace kelvarra::test
