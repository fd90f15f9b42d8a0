/*
 * Runs the figure recipe on the content folder, adds its results to the assets and paints each
 * skeleton it made in each pairing of animation and skin. The art must be in the assets before
 * painting, and any logged error fails the test at the end.
 */
#include "FigureScene.h"
#include "engine/render/Rendering.h"
#include "engine/skeleton/SkeletonSvg.h"
#include "packer/Files.h"
#include "packer/Recipe.h"
#include "support/EngineTest.h"

namespace kelvarra::test {
namespace {

/// Every figure of the roster, as the content's recipe makes it: each decodes, poses in every animation and skin,
/// and finds all its parts in the sheets.
using RosterFiguresTest = EngineTest;

TEST_F(RosterFiguresTest, EveryFigureOfTheRosterPoses) {
    engine::installRendering(m_engine);
    engine::installSkeletons(m_engine);
    const packer::Files sources = packer::readFolder(KELVARRA_SOURCE_DIR "/content");
    for (const auto& [path, bytes] : sources) {
        if (path.starts_with("Res/Art/")) {
            // Vector art is stored under the .png name: Res/Art/people.svg becomes
            // Res/Art/people.png.
            m_engine.assets().add({path.ends_with(".svg") ? path.substr(0, path.size() - 4) + ".png" : path, bytes});
        }
    }
    const std::string recipe = "recipes/figures.lua";
    const packer::Files made = packer::runRecipe(recipe, sources.at(recipe), sources);
    std::vector<std::string> skeletons;
    for (const auto& [path, bytes] : made) {
        m_engine.assets().add({path, bytes});
        if (path.ends_with(".skeleton")) {
            skeletons.push_back(path);
        }
    }
    // Without a lower bound, a recipe that made nothing would pass, since the loops below would
    // have nothing to check.
    ASSERT_GT(skeletons.size(), 20U);
    int posed = 0;
    for (const std::string& path : skeletons) {
        const auto data = m_engine.assets().find<engine::SkeletonData>(path);
        ASSERT_TRUE(data) << path;
        for (const auto& [name, animation] : data->animations()) {
            for (const auto& [skin, unused] : data->skins()) {
                // Half the duration picks a pose between the ends of the animation.
                const std::string svg =
                    engine::paintSkeleton(m_engine.assets(), {path, skin, name, animation->duration / 2}, {});
                ASSERT_FALSE(svg.empty()) << path << " " << name;
                ++posed;
            }
        }
    }
    EXPECT_GT(posed, 100);
    EXPECT_THAT(m_log.errors(), testing::IsEmpty());
}

} // namespace
} // namespace kelvarra::test
