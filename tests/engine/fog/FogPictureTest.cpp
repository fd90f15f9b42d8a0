/*
 * Draws a checkered ground under the fog and judges the finished frame twice: by the colour of two
 * pixels and by the pieces in the renderer's draw list. The camera's object also carries the
 * FogOfWar, the tiles are Visuals of the test's own, and a scout's FogRevealer clears a circle
 * among them. A second test follows the fog's texture by counting those alive in the graphics
 * device.
 */
#include "engine/core/Engine.h"
#include "engine/fog/Fog.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/world/Object.h"
#include "support/ScreenTest.h"

namespace kelvarra::test {
namespace {

/// A level square of ground, `size` units a side, in its colour.
class GroundTile final : public engine::Visual {
public:
    float size = 1;

    // Takes nothing but the position from the transform, so a turned or scaled tile would still
    // draw the same level square.
    void draw(engine::RenderContext& context) override {
        const glm::vec3 at = transform().position();
        const float half = size / 2;
        const glm::vec3 corners[4] = {{-half, 0, half}, {half, 0, half}, {half, 0, -half}, {-half, 0, -half}};
        engine::Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            quad[i] = {context.toPixels(at + corners[i]), {0, 0}, tint().packed()};
        }
        context.list.addQuad(sortKey(context, at), 0, effectiveShader(), quad);
    }
};

TEST_F(ScreenTest, FogCoversTheGroundOutsideTheRevealedCircle) {
    engine::Object& eye = engine::Object::create("camera");
    // From 10 up, a pitch of 40 degrees meets the ground 10 / tan 40° ≈ 11.9 ahead, which puts the
    // origin near the middle of the view.
    eye.transform().setPosition({0, 10, -12});
    eye.transform().setLocalEulerAngles({40, 0, 0});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.orthographicSize = 6;
    auto& fog = eye.addComponent<engine::FogOfWar>();
    fog.team = 0;
    fog.size = {40, 40};
    fog.color = {0.05F, 0.05F, 0.1F, 0.85F};

    for (int row = -8; row < 8; ++row) {
        for (int column = -12; column < 12; ++column) {
            engine::Object& tile = engine::Object::create("tile");
            tile.transform().setPosition({column + 0.5F, 0, row + 0.5F});
            auto& ground = tile.addComponent<GroundTile>();
            ground.sortingLayer = engine::SortingLayer::Terrain;
            ground.color =
                (row + column) % 2 == 0 ? engine::Color{0.35F, 0.6F, 0.3F, 1} : engine::Color{0.3F, 0.5F, 0.25F, 1};
        }
    }
    engine::Object& scout = engine::Object::create("scout");
    scout.transform().setPosition({-3, 0, 1});
    auto& eyes = scout.addComponent<engine::FogRevealer>();
    eyes.radius = 4;
    runFrames(16);
    savePicture("fog");

    const glm::vec3 seen = camera.worldToScreen({-3, 0, 1});
    // Eight units from the scout, twice its radius. The lighter tile's green of 153 under fog of
    // 0.85 blends to about 0.15 × 153 + 0.85 × 13 ≈ 34.
    const glm::vec3 fogged = camera.worldToScreen({5, 0, 1});
    const glm::ivec4 clear = pixel({static_cast<int>(seen.x), static_cast<int>(seen.y)});
    const glm::ivec4 dark = pixel({static_cast<int>(fogged.x), static_cast<int>(fogged.y)});
    EXPECT_GT(clear.g, 110);
    EXPECT_LT(dark.g, 40);
    // Where nothing of the fog shows, none of it is drawn.
    const engine::DrawList& list = engine::Engine::current().service<engine::Renderer>().list();
    // Vertices measure y from the other edge than worldToScreen() does, so y is turned round
    // before the two are compared.
    const glm::vec2 centre{seen.x, static_cast<float>(m_size.y) - seen.y};
    int fogPieces = 0;
    for (const engine::DrawList::Piece& piece : list.pieces()) {
        if (piece.key.layer != engine::SortingLayer::Fog) {
            continue;
        }
        ++fogPieces;
        // The box starts inside out, so the first vertex sets both corners.
        glm::vec2 low{1e9F};
        glm::vec2 high{-1e9F};
        for (const std::uint32_t index : list.indices().subspan(piece.firstIndex, piece.indexCount)) {
            low = glm::min(low, list.vertices()[index].position);
            high = glm::max(high, list.vertices()[index].position);
        }
        EXPECT_FALSE(glm::all(glm::greaterThan(centre, low)) && glm::all(glm::lessThan(centre, high)));
    }
    // With no fog piece at all, the check in the loop would have passed without testing anything.
    EXPECT_GT(fogPieces, 0);
    EXPECT_EQ(m_log.errors(), std::vector<std::string>{});
}

TEST_F(ScreenTest, AFogTakesItsPictureAlongWhenItGoes) {
    engine::Object& eye = engine::Object::create("camera");
    eye.transform().setPosition({0, 10, -12});
    eye.addComponent<engine::Camera>();
    eye.addComponent<engine::FogOfWar>();
    runFrames(2);
    ASSERT_EQ(m_graphics->liveTextures(), 1);
    eye.destroy();
    // destroy() waits for a frame, so the texture is released in this one.
    runFrames(1);
    EXPECT_EQ(m_graphics->liveTextures(), 0);
}

} // namespace
} // namespace kelvarra::test
