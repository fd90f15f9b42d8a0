/*
 * Checks how a skeleton figure is set up, advanced and drawn, from a JSON template down to the
 * pieces on a draw list. The fixture builds an engine with the knight's assets and a camera. Tests
 * then either place figures in the world and run frames, or pose a skeleton by hand and draw it
 * into a rectangle with no scene object. Results are read from the animation state, from piece
 * counts and from the graphics counters in the shared test base.
 */
#include "FigureScene.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonSvg.h"
#include "support/ScreenTest.h"

namespace kelvarra::test {
namespace {

class SkeletonVisualTest : public ScreenTest {
protected:
    // The base fixture comes first, since the steps after it use its engine. The skeleton support
    // and the knight's assets must be in place before a test looks up a skeleton or an atlas by
    // path.
    void SetUp() override {
        ScreenTest::SetUp();
        engine::installSkeletons(m_engine);
        addKnight(m_engine.assets());
        engine::Object& eye = engine::Object::create("camera");
        eye.transform().setPosition({0, 0, -10});
        m_camera = &eye.addComponent<engine::Camera>();
    }

    // The template is stored under one fixed path and then found again by that path, so it goes
    // through asset lookup as a game's template would. The result is dereferenced unchecked, so
    // the JSON has to be valid.
    engine::Object& instantiate(const std::string& json) {
        m_engine.assets().add({"Res/Test/unit.object", json});
        return *m_engine.assets().find<engine::ObjectTemplate>("Res/Test/unit.object")->instantiate();
    }

    /// The pieces that `visual` puts on a list for the camera.
    std::size_t piecesOf(engine::Visual& visual) {
        // A fresh list for each call makes the count that of this visual alone, with nothing left
        // from an earlier draw or from other visuals.
        engine::DrawList list;
        const glm::vec4 rect{0, 0, m_size.x, m_size.y};
        engine::RenderContext context{
            list, m_engine.service<engine::Pictures>(), *m_camera, m_camera->worldToPixels(rect), 72, 0, rect};
        visual.draw(context);
        return list.pieces().size();
    }

    engine::Camera* m_camera = nullptr;
};

// The child names two slots and no skeleton of its own: it draws those slots of the figure on its
// parent, under its own sorting order.
constexpr const char* kUnit = R"({
  "components": {"SkeletonVisual": {"skeleton": "Res/Test/knight.skeleton", "atlas": "Res/Test/knight_Atlas.asset",
                                    "skin": "red", "animation": "swing", "loop": true}},
  "children": [{"name": "front", "components": {"SkeletonParts": {"slots": ["weapon", "armFar"], "sortingOrder": 5}}}]
})";

TEST_F(SkeletonVisualTest, ATemplateSetsTheFigureAndItsPartsSortApart) {
    engine::Object& unit = instantiate(kUnit);
    auto& visual = unit.component<engine::SkeletonVisual>();
    ASSERT_TRUE(visual.hasState());
    EXPECT_EQ(visual.state().skin()->name, "red");
    EXPECT_EQ(visual.state().current(0)->animation->name, "swing");
    EXPECT_TRUE(visual.state().current(0)->loop);

    auto& front = unit.at("front").component<engine::SkeletonParts>();
    const std::size_t whole = 8; // head, tunic, two sleeves, two boots, the axe and the belt
    // The weapon and the far arm move to the child's list, so the figure keeps 8 - 2 = 6 pieces
    // and no slot is drawn twice.
    EXPECT_EQ(piecesOf(visual), whole - 2);
    EXPECT_EQ(piecesOf(front), 2U);
    // With the child inactive nobody else draws its slots, so the figure must take them back or
    // the knight would lose its axe and an arm.
    unit.at("front").setActive(false);
    EXPECT_EQ(piecesOf(visual), whole);
    EXPECT_THAT(m_log.errors(), testing::IsEmpty());
}

TEST_F(SkeletonVisualTest, EventsReachListenersInTheAnimationPhase) {
    // The striker inherits the knight's skins and animations and adds two: "strike", a copy of
    // "swing" lasting 0.5 s, and "hit", which lasts 1 s and raises the event "hit" with value 3 at
    // 0.25 s.
    m_engine.assets().add({"Res/Test/striker.skeleton", R"({"extends": "Res/Test/knight.skeleton",
      "animations": {"strike": {"like": "swing", "duration": 0.5}, "hit": {"duration": 1, "events": [[0.25, "hit", 3]]}}})"});
    m_engine.assets().add({"Res/Test/striker_Atlas.asset", R"({"sheets": ["Res/Art/people.png"]})"});
    engine::Object& unit = engine::Object::create("unit");
    auto& visual = unit.addComponent<engine::SkeletonVisual>();
    visual.setSkeleton(m_engine.assets().find<engine::SkeletonData>("Res/Test/striker.skeleton"));
    std::vector<int> hits;
    visual.state().events.add([&hits](const std::string& name, int value) {
        if (name == "hit") {
            hits.push_back(value);
        }
    });
    int completions = 0;
    visual.setAnimation("hit", false)->onComplete = [&] { ++completions; };
    // Queued behind a clip that does not loop, "strike" takes over when "hit" has run its 1 s.
    visual.state().queue(0, "strike", true);
    runFrames(15, 1.0F / 60); // 0.25 s
    EXPECT_THAT(hits, testing::ElementsAre(3));
    // 75 frames make 1.25 s in all: "hit" ended at 1 s and "strike" has run for 0.25 s. One
    // completion and one event show that neither repeats at the changeover.
    runFrames(60, 1.0F / 60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(visual.state().current(0)->animation->name, "strike");
    EXPECT_THAT(hits, testing::ElementsAre(3));

    // New data at run time keeps the skin and what it still has.
    visual.setSkin("red");
    visual.setSkeleton(m_engine.assets().find<engine::SkeletonData>("Res/Test/knight.skeleton"));
    EXPECT_EQ(visual.state().skin()->name, "red");
    EXPECT_EQ(visual.state().current(0), nullptr); // the knight has no "strike"
}

TEST_F(SkeletonVisualTest, AFigureSwitchedOffMovesOnButOneInactiveWaits) {
    auto& hidden = placeKnight(m_engine.assets(), {0, 0, 0}, "blue", "run");
    auto& away = placeKnight(m_engine.assets(), {2, 0, 0}, "red", "run");
    // A disabled component still keeps time, so a figure that comes out of the fog is where it
    // would have been. An inactive object stops its components altogether.
    hidden.setEnabled(false); // as the fog hides it
    away.object().setActive(false);
    // 16 frames of 1/64 s make 0.25 s, and 1/64 is exact in binary.
    runFrames(16, 1.0F / 64);
    EXPECT_NEAR(hidden.state().current(0)->time, 0.25F, 1e-4);
    EXPECT_EQ(away.state().current(0)->time, 0);
}

TEST_F(SkeletonVisualTest, ASteadyAnimationMakesNoNewTextures) {
    placeKnight(m_engine.assets(), {-2, -3, 0}, "blue", "slam");
    placeKnight(m_engine.assets(), {2, -3, 0}, "red", "run");
    runFrames(70, 1.0F / 60); // a whole cycle of each, which makes every size the parts are drawn at
    // Counted after the warm-up, so that textures made for sizes seen for the first time do not
    // matter; the 2 s that follow must add none.
    const int made = m_graphics->texturesMade;
    const int rasterised = m_graphics->drawingsRasterised;
    runFrames(120, 1.0F / 60);
    EXPECT_EQ(m_graphics->texturesMade, made);
    EXPECT_EQ(m_graphics->drawingsRasterised, rasterised);
}

TEST_F(SkeletonVisualTest, APoseDrawsIntoARectangleAsAGraphicWould) {
    // One skeleton unit to an interface pixel, feet at the middle of the rectangle's bottom edge.
    const glm::vec4 rect{100, 50, 200, 300};
    engine::Skeleton figure(m_engine.assets().find<engine::SkeletonData>("Res/Test/knight.skeleton"));
    figure.setAnimation(0, "run", true);
    // No frame runs here, so the test has to advance the figure itself to give it the pose at 0.2
    // s.
    figure.update(0.2F);
    // Skeleton y points up while the rectangle's y points down, hence the minus. The feet land at
    // (100 + 200 / 2, 50 + 300) = (200, 350), and a point at (10, 40) lands at (210, 310).
    const engine::FigurePlacement placement{
        [rect](float x, float y) { return glm::vec2(rect.x + rect.z / 2 + x, rect.y + rect.w - y); }, 1};
    engine::DrawList list;
    engine::SkeletonDrawing drawing;
    drawing.draw(figure, *m_engine.assets().find<engine::SkeletonAtlas>("Res/Test/knight_Atlas.asset"),
                 m_engine.service<engine::Pictures>(), list, {}, placement, engine::Color::white(),
                 engine::Shader::Alpha);
    EXPECT_EQ(list.pieces().size(), 8U);
    for (const engine::Vertex& vertex : list.vertices()) {
        EXPECT_GE(vertex.position.x, rect.x);
        EXPECT_LE(vertex.position.x, rect.x + rect.z);
        EXPECT_GE(vertex.position.y, rect.y);
        EXPECT_LE(vertex.position.y, rect.y + rect.w + 20); // each part's picture keeps a margin round it
    }
}

TEST_F(SkeletonVisualTest, AFigureOutOfViewIsNotDrawn) {
    auto& near = placeKnight(m_engine.assets(), {-8.5F, -3, 0}, "blue");
    auto& far = placeKnight(m_engine.assets(), {14, -3, 0}, "red");
    // Visibility is read after a frame has run with both figures in place.
    runFrames(1);
    EXPECT_TRUE(near.visible());
    EXPECT_FALSE(far.visible());
    const auto box = near.bounds();
    ASSERT_TRUE(box);
    // -3 - 2.7 = -5.7: the room kept for parts grows with the figure's scale.
    EXPECT_NEAR(box->min.y, -3 - 0.9F * 3, 0.1F); // the feet, less the room for parts, three times the size
}

} // namespace
} // namespace kelvarra::test
