#include "FigureScene.h"
#include "engine/render/Pictures.h"
#include "engine/skeleton/SkeletonSvg.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSkeleton.h"
#include "engine/ui/UiSystem.h"
#include "support/ScreenTest.h"

namespace kelvarra::test {
namespace {

/// The camera of the render tests: ten units in front of the origin, ten units from top to bottom.
engine::Camera& addCamera() {
    engine::Object& object = engine::Object::create("camera");
    object.transform().setPosition({0, 0, -10});
    auto& camera = object.addComponent<engine::Camera>();
    camera.background = {0.2F, 0.22F, 0.25F, 1};
    return camera;
}

/// A whole picture as a rectangle of the world, for drawings such as card faces.
class PictureBoard final : public engine::Visual {
public:
    std::string path;
    glm::vec2 size{1, 1};

    void draw(engine::RenderContext& context) override {
        const engine::Picture* const picture = context.pictures.get(path, size.x * context.pixelsPerUnit);
        if (picture == nullptr) {
            return;
        }
        const glm::vec3 at = transform().position();
        const glm::vec3 local[4] = {{-0.5F, 0.5F, 0}, {0.5F, 0.5F, 0}, {0.5F, -0.5F, 0}, {-0.5F, -0.5F, 0}};
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        engine::Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = {context.toPixels(at + local[i] * glm::vec3(size, 1)), uvs[i]};
        }
        context.list.addQuad(sortKey(context, at), picture->texture, effectiveShader(), corners);
    }
};

class SkeletonPictureTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::installSkeletons(m_engine);
        addKnight(m_engine.assets());
        addCamera();
    }

    /// The share of pixels in the box (from the bottom left) that are near `colour`.
    double shareNear(const engine::Image& image, glm::ivec4 box, glm::ivec3 colour, int tolerance = 40) {
        int found = 0;
        for (int y = box.y; y < box.y + box.w; ++y) {
            for (int x = box.x; x < box.x + box.z; ++x) {
                const glm::ivec4 at = pixelIn(image, {x, y});
                found += near({at.r, at.g, at.b, 255}, {colour, 255}, tolerance) ? 1 : 0;
            }
        }
        return static_cast<double>(found) / (box.z * box.w);
    }
};

TEST_F(SkeletonPictureTest, AFigureShowsInTheColoursOfItsSkin) {
    placeKnight(m_engine.assets(), {-2.5F, -3, 0}, "blue");
    placeKnight(m_engine.assets(), {2.5F, -3, 0}, "red", "swing", 0.3F);
    runFrames(2, 0); // posed at the very times asked for
    savePicture("skeleton-skins");
    const engine::Image image = frame();
    // The tunics, about a unit and a half above the feet: the blue skin's team colour on the left, red on the right.
    const glm::ivec3 blue{0x3d, 0x8b, 0xfd};
    const glm::ivec3 red{0xf0, 0x48, 0x4f};
    const glm::ivec4 leftBody{640 - 180 - 20, 360 - 216 + 90, 40, 40};
    const glm::ivec4 rightBody{640 + 180 - 20, 360 - 216 + 90, 40, 40};
    EXPECT_GT(shareNear(image, leftBody, blue), 0.2);
    EXPECT_LT(shareNear(image, leftBody, red), 0.02);
    EXPECT_GT(shareNear(image, rightBody, red), 0.2);
    EXPECT_LT(shareNear(image, rightBody, blue), 0.02);
    EXPECT_THAT(m_log.errors(), testing::IsEmpty());
}

TEST_F(SkeletonPictureTest, ACardFaceDrawsAPosedFigure) {
    addAsset("Res/Test/card.png", R"~(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="400">
      <rect width="300" height="400" fill="#40305a"/>
      <use href="Res/Test/knight.skeleton" data-skin="red" data-animation="swing" data-time="0.3"
           transform="translate(150 330) scale(2)"/></svg>)~");
    engine::Object& board = engine::Object::create("card");
    auto& picture = board.addComponent<PictureBoard>();
    picture.path = "Res/Test/card.png";
    picture.size = {4.5F, 6};
    runFrames(1);
    savePicture("skeleton-card");
    const engine::Image image = frame();
    // Within the card, the figure's red tunic shows, and the card's own colour around it.
    const glm::ivec4 card{640 - 216, 360 - 288, 432, 576};
    EXPECT_GT(shareNear(image, card, {0x40, 0x30, 0x5a}, 10), 0.4);
    EXPECT_GT(shareNear(image, card, {0xf0, 0x48, 0x4f}, 70), 0.004); // the tunic, without the sheet's own blue
    EXPECT_LT(shareNear(image, card, {0x3d, 0x8b, 0xfd}, 70), 0.001);

    const std::string svg =
        engine::paintSkeleton(m_engine.assets(), {"Res/Test/knight.skeleton", "red", "swing", 0.3F}, {});
    EXPECT_THAT(svg, testing::HasSubstr("#f0484f")); // the red skin's team colour, resolved
    EXPECT_THAT(m_log.errors(), testing::IsEmpty());
}

TEST_F(SkeletonPictureTest, AFigureInTheInterfaceStandsOnItsRectanglesPivot) {
    m_engine.service<engine::UiSystem>();
    engine::Object& canvas = engine::Object::create("canvas");
    canvas.addComponent<engine::UiRect>();
    canvas.addComponent<engine::UiCanvas>();
    canvas.addComponent<engine::UiScaler>().matchWidthOrHeight = 1;
    engine::Object& holder = engine::Object::create("figure", &canvas);
    auto& rect = holder.addComponent<engine::UiRect>();
    rect.setFixed({0.5F, 0.5F}, {300, 300});
    rect.pivot = {0.5F, 0};
    rect.position = {0, -300};
    auto& figure = holder.addComponent<engine::UiSkeleton>();
    figure.atlas = m_engine.assets().find<engine::SkeletonAtlas>("Res/Test/knight_Atlas.asset");
    figure.skin = "blue";
    figure.animation = "stand";
    figure.setSkeleton(m_engine.assets().find<engine::SkeletonData>("Res/Test/knight.skeleton"));
    runFrames(2);
    savePicture("skeleton-interface");
    // One skeleton unit is one interface unit, and 1080 of those are the screen's 720 pixels: the tunic stands about
    // 40 units above the feet, which are 60 units below the middle of the screen.
    const glm::ivec3 blue{0x3d, 0x8b, 0xfd};
    EXPECT_GT(shareNear(frame(), {640 - 10, 360 - 200 + 27 - 10, 20, 20}, blue), 0.2);
    EXPECT_LT(shareNear(frame(), {640 - 10, 360 - 200 - 20, 20, 10}, blue), 0.02) << "nothing below the feet";
}

} // namespace
} // namespace kelvarra::test
