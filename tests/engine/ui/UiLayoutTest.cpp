#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiControls.h"

namespace kelvarra::engine {
namespace {

using UiLayoutTest = test::UiFixture;

TEST_F(UiLayoutTest, AnchorsAndTheScalerKeepACornerButtonInItsCornerAtEverySize) {
    Object& corner = image(m_canvas, "close", {1, 1}, {-20, -20}, {200, 100});
    Object& centre = image(m_canvas, "title", {0.5F, 0.5F}, {0, 0}, {400, 80});
    for (const glm::ivec2 size : {glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(1024, 768)}) {
        m_graphics->size = size;
        runFrames();
        const float scale = m_scaler.scaleFor(glm::vec2(size));
        const DrawList list = drawn();
        ASSERT_EQ(list.pieces().size(), 2U);
        // The first piece is the corner button: its top right corner lies 20 units in from the screen's.
        const Vertex& topRight = list.vertices()[1];
        EXPECT_NEAR(topRight.position.x, static_cast<float>(size.x) - 20 * scale, 1e-3) << size.x;
        EXPECT_NEAR(topRight.position.y, 20 * scale, 1e-3) << size.x;
        const Vertex& bottomLeft = list.vertices()[3];
        EXPECT_NEAR(bottomLeft.position.x, static_cast<float>(size.x) - 220 * scale, 1e-3);
        EXPECT_NEAR(bottomLeft.position.y, 120 * scale, 1e-3);
        EXPECT_EQ(centreOf(centre), glm::vec2(size) * 0.5F);
        EXPECT_EQ(m_engine.service<UiSystem>().raycast(glm::vec2(size) - glm::vec2(25 * scale)),
                  &corner.component<UiImage>());
    }
    EXPECT_FLOAT_EQ(m_scaler.scaleFor({1280, 720}), 2.0F / 3);
    // Wider than the reference, halfway on a logarithmic scale: the geometric mean of the two ratios.
    EXPECT_FLOAT_EQ(m_scaler.scaleFor({2560, 1080}), std::sqrt(2560.0F / 1920));
    // Narrower, the smaller side sets the least scale, whichever side the scaler follows.
    for (const float match : {0.0F, 0.5F, 1.0F}) {
        m_scaler.matchWidthOrHeight = match;
        EXPECT_FLOAT_EQ(m_scaler.scaleFor({1024, 768}), 768.0F / 1080) << match;
        EXPECT_FLOAT_EQ(m_scaler.scaleFor({1280, 720}), 2.0F / 3) << match;
    }
    m_scaler.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(m_scaler.scaleFor({640, 720}), 640.0F / 1080);
}

TEST_F(UiLayoutTest, StretchedChildrenFollowTheirParentsSpanAndScale) {
    Object& panel = element(m_canvas, "panel", {0, 0}, {100, 100}, {400, 200});
    panel.component<UiRect>().pivot = {0, 0};
    Object& bar = element(panel, "bar", {0, 0}, {}, {});
    UiRect& barRect = bar.component<UiRect>();
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {0.5F, 1};
    barRect.pivot = {0.5F, 0.5F};
    barRect.size = {-10, -20}; // 5 and 10 in from each side of its span
    UiPlacement place = barRect.placement();
    EXPECT_EQ(place.at({0, 0}), glm::vec2(105, 110));
    EXPECT_EQ(place.at({1, 1}), glm::vec2(295, 290));

    panel.transform().setLocalScale({2, 2, 1});
    place = barRect.placement();
    EXPECT_EQ(place.at({0, 0}), glm::vec2(110, 120));
    EXPECT_EQ(place.at({1, 1}), glm::vec2(490, 480));
    // Turned half round about y, it shows mirrored about its pivot.
    panel.transform().setLocalScale({1, 1, 1});
    panel.transform().setLocalEulerAngles({0, 180, 0});
    place = barRect.placement();
    EXPECT_NEAR(place.at({0, 0}).x, 95, 1e-3);
    EXPECT_NEAR(place.at({1, 1}).x, -95, 1e-3);
    EXPECT_NEAR(place.at({1, 1}).y, 290, 1e-3);
}

/// The screen rectangle of the first piece drawn: its bottom left and top right corners, in pixels from the bottom
/// left.
std::pair<glm::vec2, glm::vec2> firstPieceOnScreen(const DrawList& list, glm::ivec2 screen) {
    const auto flip = [screen](glm::vec2 pixel) { return glm::vec2(pixel.x, static_cast<float>(screen.y) - pixel.y); };
    return {flip(glm::vec2(list.vertices()[3].position)), flip(glm::vec2(list.vertices()[1].position))};
}

TEST_F(UiLayoutTest, MovingTheTransformMovesTheRectangleAndTheAnchoredPositionIsAViewOfIt) {
    m_graphics->size = {1920, 1080};
    // A panel whose middle is 300 and 200 units in from the top right corner; a badge anchored at its left edge.
    Object& panel = element(m_canvas, "panel", {1, 1}, {-300, -200}, {400, 200});
    panel.component<UiRect>().pivot = {0.5F, 0.5F};
    Object& badge = image(panel, "badge", {0, 0.5F}, {50, 0}, {40, 20});
    UiRect& badgeRect = badge.component<UiRect>();
    // The badge's anchors' point is (-200, 0) from the panel's pivot.
    EXPECT_EQ(badge.transform().localPosition(), glm::vec3(-150, 0, 0));
    EXPECT_EQ(glm::vec2(badge.transform().position()), badgeRect.placement().origin);

    badge.transform().setLocalPosition({0, -200, 3});
    EXPECT_EQ(badgeRect.position, glm::vec2(200, -200));
    EXPECT_EQ(badge.transform().localPosition(), glm::vec3(0, -200, 3));
    runFrames();
    auto [low, high] = firstPieceOnScreen(drawn(), m_graphics->size);
    EXPECT_EQ(low, glm::vec2(1620, 670));
    EXPECT_EQ(high, glm::vec2(1660, 690));

    // A world move, and a tween of the local position, move it on the screen too.
    badge.transform().setPosition({100, 100, 0});
    EXPECT_EQ(badgeRect.placement().origin, glm::vec2(100, 100));
    m_engine.service<Tweens>().localMove(badge.transform(), {80, 0, 0}, 0.5F);
    runFrames(40, 1.0F / 64);
    std::tie(low, high) = firstPieceOnScreen(drawn(), m_graphics->size);
    EXPECT_EQ(low, glm::vec2(1700, 870));

    // Another shape of screen keeps the anchored position: the panel stays by its corner and the badge in the panel.
    m_graphics->size = {1024, 768};
    runFrames();
    const float scale = m_scaler.scaleFor({1024, 768});
    std::tie(low, high) = firstPieceOnScreen(drawn(), m_graphics->size);
    EXPECT_NEAR(low.x, 1024 - 220 * scale, 1e-3);
    EXPECT_NEAR(low.y, 768 - 210 * scale, 1e-3);
    EXPECT_EQ(badgeRect.position, glm::vec2(280, 0));
    // Parented elsewhere, keeping its place in the world, it keeps its place on the screen.
    const glm::vec2 before = badgeRect.placement().origin;
    badge.setParent(&m_canvas);
    EXPECT_NEAR(glm::distance(badgeRect.placement().origin, before), 0, 1e-3);
}

TEST_F(UiLayoutTest, TurnsInThePlaneTurnTheRectangleAndTurnsAboutYNarrowIt) {
    Object& card = image(m_canvas, "card", {0, 0}, {500, 500}, {200, 100});
    card.component<UiRect>().pivot = {0.5F, 0.5F};
    card.transform().setLocalEulerAngles({0, 0, 90});
    const UiPlacement turned = card.component<UiRect>().placement();
    EXPECT_NEAR(turned.at({1, 1}).x, 450, 1e-3);
    EXPECT_NEAR(turned.at({1, 1}).y, 600, 1e-3);
    EXPECT_TRUE(turned.contains({460, 590}));
    EXPECT_FALSE(turned.contains({590, 460}));
    // Half way through a flip, the card is half as wide.
    card.transform().setLocalEulerAngles({0, 60, 0});
    const UiPlacement flipping = card.component<UiRect>().placement();
    EXPECT_NEAR(flipping.at({1, 0.5F}).x, 550, 1e-3);
    EXPECT_NEAR(flipping.scale().x, 0.5F, 1e-5);
    EXPECT_EQ(m_engine.service<UiSystem>().raycast(screenOf({540, 500})), &card.component<UiImage>());
    EXPECT_EQ(m_engine.service<UiSystem>().raycast(screenOf({560, 500})), nullptr);
    EXPECT_TRUE(card.component<UiRect>().containsScreenPoint(screenOf({540, 500})));
    EXPECT_NEAR(card.component<UiRect>().screenToLocal(screenOf({540, 500})).x, 80, 1e-3);
}

TEST_F(UiLayoutTest, ASizeFitterFollowsItsText) {
    Object& label = element(m_canvas, "label", {0.5F, 0.5F}, {}, {10, 10});
    UiText& text = label.addComponent<UiText>();
    text.text = "abcd";
    text.fontSize = 20;
    UiSizeFitter& fitter = label.addComponent<UiSizeFitter>();
    fitter.horizontal = true;
    runFrames();
    EXPECT_EQ(label.component<UiRect>().size, glm::vec2(40, 10));
    fitter.vertical = true;
    text.text = "ab\ncd";
    runFrames();
    EXPECT_EQ(label.component<UiRect>().size, glm::vec2(20, 20 + 25));
}

TEST_F(UiLayoutTest, TextIsSetOnWholePixelsAtTheCanvasScale) {
    m_graphics->size = {1280, 720};
    Object& label = element(m_canvas, "label", {0.5F, 0.5F}, {0.3F, 0.3F}, {600, 60});
    UiText& text = label.addComponent<UiText>();
    text.text = "ab";
    text.fontSize = 30; // 20 pixels at two thirds
    text.align = TextAlign::Left;
    runFrames();
    const DrawList list = drawn();
    ASSERT_EQ(list.pieces().size(), 1U);
    const Vertex& first = list.vertices()[0];
    EXPECT_EQ(first.position, glm::round(first.position));
    EXPECT_EQ(list.vertices()[1].position.x - first.position.x, 8); // the box font's glyph at 20 pixels
    EXPECT_EQ(list.vertices()[4].position.x - first.position.x, 10);
    text.shadow = {2, -2};
    text.outline = 1;
    EXPECT_EQ(drawn().pieces().size(), 3U);
}

TEST_F(UiLayoutTest, ImagesFillAndCanvasesSortByOrder) {
    Object& bar = image(m_canvas, "bar", {0.5F, 0.5F}, {}, {200, 100});
    UiImage& fill = bar.component<UiImage>();
    fill.fill = UiFill::Horizontal;
    fill.fillAmount = 0.25F;
    Object& front = Object::create("Front");
    front.addComponent<UiRect>();
    front.addComponent<UiCanvas>().sortingOrder = 5;
    Object& cover = image(front, "cover", {0.5F, 0.5F}, {}, {10, 10});
    m_canvas.component<UiCanvas>().sortingOrder = 1;
    runFrames();
    DrawList list = drawn();
    ASSERT_EQ(list.pieces().size(), 2U);
    EXPECT_EQ(list.vertices()[0].position.x, 860);
    EXPECT_EQ(list.vertices()[1].position.x, 910);
    EXPECT_EQ(list.vertices()[1].uv.x, 0.25F);
    EXPECT_LT(list.pieces()[0].key.pass, list.pieces()[1].key.pass);
    EXPECT_EQ(m_engine.service<UiSystem>().raycast({960, 540}), &cover.component<UiImage>());

    fill.fill = UiFill::Vertical;
    fill.fillAmount = 0.5F;
    front.setActive(false);
    list = drawn();
    ASSERT_EQ(list.pieces().size(), 1U);
    EXPECT_EQ(list.vertices()[0].position.y, 540); // the top of the lower half
    EXPECT_EQ(list.vertices()[0].uv.y, 0.5F);
}

TEST_F(UiLayoutTest, CanvasesOfOneOrderDrawInTreeOrderAndGoneOnesNotAtAll) {
    image(m_canvas, "first", {0.5F, 0.5F}, {}, {200, 100});
    Object& second = Object::create("Second");
    second.addComponent<UiRect>();
    second.addComponent<UiCanvas>();
    image(second, "second", {0.5F, 0.5F}, {}, {10, 10});
    runFrames();
    const auto passOfWidth = [this](float width) {
        const DrawList list = drawn();
        for (const DrawList::Piece& piece : list.pieces()) {
            const auto corners = list.vertices().subspan(list.indices()[piece.firstIndex], 2);
            if (std::abs(corners[1].position.x - corners[0].position.x - width) < 1) {
                return static_cast<int>(piece.key.pass);
            }
        }
        return -1;
    };
    const float scale = m_scaler.scaleFor(glm::vec2(m_graphics->size));
    EXPECT_LT(passOfWidth(200 * scale), passOfWidth(10 * scale));
    second.setSiblingIndex(0); // now the first root, made last
    EXPECT_GT(passOfWidth(200 * scale), passOfWidth(10 * scale));
    second.destroy();
    runFrames();
    EXPECT_EQ(drawn().pieces().size(), 1U);
}

TEST_F(UiLayoutTest, ACoveringCanvasHidesTheCamerasAndTheCanvasesBelowIt) {
    Renderer& renderer = m_engine.service<Renderer>();
    Object::create("camera").addComponent<Camera>().background = Color::black();
    image(m_canvas, "below", {0.5F, 0.5F}, {}, {200, 100});
    Object& front = Object::create("Front");
    front.addComponent<UiRect>();
    UiCanvas& cover = front.addComponent<UiCanvas>();
    cover.sortingOrder = 5;
    image(front, "sheet", {0.5F, 0.5F}, {}, {10, 10});
    runFrames();
    renderer.buildList();
    EXPECT_EQ(renderer.list().pieces().size(), 2U); // both images; the camera's background clears the frame
    cover.coversScreen = true;
    renderer.buildList();
    ASSERT_EQ(renderer.list().pieces().size(), 1U);
    EXPECT_EQ(renderer.list().vertices()[0].position.x, 960 - 5 * m_scaler.scaleFor(glm::vec2(m_graphics->size)));
    front.setActive(false);
    renderer.buildList();
    EXPECT_EQ(renderer.list().pieces().size(), 1U);
}

} // namespace
} // namespace kelvarra::engine
