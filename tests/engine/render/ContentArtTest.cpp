/*
 * Draws eight parts of the game's vector sheets onto one frame and checks that something visible
 * appears around the joint of each. SetUp registers the sheets as assets; the test then asks
 * Pictures for the parts, queues a quad for each, draws the sorted list and samples the frame read
 * back. The stored joints link the two loops, so joint i must stay that of part i.
 */
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/render/Pictures.h"
#include "support/ScreenTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kelvarra::test {
namespace {

/// The game's own sheets, drawn part by part: uses within and across files, gradients, shades and outlines.
class ContentArtTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const std::filesystem::path art = std::filesystem::path(KELVARRA_SOURCE_DIR) / "content/Res/Art";
        for (const auto& entry : std::filesystem::directory_iterator(art)) {
            if (entry.path().extension() == ".svg") {
                addAsset("Res/Art/" + entry.path().stem().string() + ".png", *engine::files::read(entry.path()));
            }
        }
    }
};

TEST_F(ContentArtTest, EveryPartAskedForDrawsAroundItsJoint) {
    const std::pair<const char*, const char*> parts[] = {
        {"emblems", "meteor"}, {"emblems", "goat"}, {"emblems", "bomb"},       {"emblems", "arrows"},
        {"people", "head"},    {"people", "helm"},  {"creatures", "wolfHead"}, {"structures", "woodTower"},
    };
    auto& pictures = m_engine.service<engine::Pictures>();
    engine::DrawList list;
    std::vector<glm::vec2> joints;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const std::string path = std::string("Res/Art/") + parts[i].first + ".png";
        const engine::Picture* const part =
            pictures.part(path, parts[i].second, 1.5F, {{"team", engine::Color{0.9F, 0.28F, 0.3F, 1}}});
        ASSERT_NE(part, nullptr) << parts[i].second;
        // Four columns and two rows: part 5 gets its joint at (160 + 300, 200 + 330) = (460, 530).
        const glm::vec2 joint{160.0F + 300.0F * static_cast<float>(i % 4), 200.0F + 330.0F * static_cast<float>(i / 4)};
        const glm::vec2 size = part->nativeSize * 1.5F;
        // The joint is an offset from the picture's corner in native units, so it needs the same
        // factor of 1.5 as the size.
        const glm::vec2 corner = joint - part->joint * 1.5F;
        const engine::Vertex quad[4] = {{corner, {0, 0}},
                                        {corner + glm::vec2(size.x, 0), {1, 0}},
                                        {corner + size, {1, 1}},
                                        {corner + glm::vec2(0, size.y), {0, 1}}};
        list.addQuad({}, part->texture, engine::Shader::Alpha, quad);
        joints.push_back(joint);
    }
    list.sort();
    m_graphics->draw(list, engine::Color{0.85F, 0.85F, 0.8F, 1});
    savePicture("content-parts");
    const engine::Image shown = frame();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        int drawn = 0;
        for (int dy = -30; dy <= 30; dy += 3) {
            for (int dx = -30; dx <= 30; dx += 3) {
                // Joints count y down from the top and pixelIn counts it up from the bottom, hence
                // 719 minus y.
                const glm::ivec4 seen =
                    pixelIn(shown, {static_cast<int>(joints[i].x) + dx, 719 - static_cast<int>(joints[i].y) + dy});
                // The frame was cleared to 0.85 × 255 ≈ 217 in red and green, so a pixel that
                // differs in either counts as drawn. More than 40 of the 21 × 21 = 441 samples
                // must.
                drawn += seen.r != 217 || seen.g != 217 ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, 40) << parts[i].second << " shows little near its joint";
    }
}

} // namespace
} // namespace kelvarra::test
