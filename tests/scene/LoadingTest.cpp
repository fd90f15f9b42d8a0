/*
 * Runs the loading chain of a battle scene frame by frame, through the map, its layout and the
 * grid, and follows it by the progress number. Every test installs a map or leaves it out, starts
 * the scene and collects the progress values until the battle logic exists or the frames run out.
 * One run ends well, one loses the grid's object midway and one has no map.
 */
#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "engine/notify/Facade.h"
#include "engine/world/World.h"
#include "map/terrain/PathRequestManager.h"
#include "scene/SceneTest.h"
#include "scene/SceneTypes.h"
#include "view/effects/LoadPreloadRes.h"

namespace kelvarra::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LoadingTest : public SceneTest {
protected:
    LoadingTest() {
        // Another battle of this process has loaded the effects already.
        LoadPreloadRes::index = LoadPreloadRes::PreloadList.size();
        declareSceneTypes();
        prepare();
    }

    std::shared_ptr<BattleMediator> startScene() {
        m_mediator = std::make_shared<BattleMediator>(*m_canvas);
        engine::Facade::registerMediator(m_mediator);
        m_mediator->Start();
        return m_mediator;
    }
    /// Each value of the progress that a frame shows, in order, until the battle starts or `frames` have passed.
    std::vector<float> progressShown(int frames) {
        // Starts with the value before the first frame and adds a value just when it differs from
        // the last, so a stalled chain gives a short list and not 120 copies.
        std::vector<float> shown{m_mediator->m_nProgress};
        for (int i = 0; i < frames && m_mediator->battleLogic == nullptr; ++i) {
            runScene(1);
            if (m_mediator->m_nProgress != shown.back()) {
                shown.push_back(m_mediator->m_nProgress);
            }
        }
        return shown;
    }
};

TEST_F(LoadingTest, TheChainLoadsTheMapItsLayoutAndItsGridAndEndsAtLoaded) {
    installMap();
    startScene();
    const std::vector<float> shown = progressShown(120);
    ASSERT_NE(m_mediator->battleLogic, nullptr) << "an offline battle starts once loaded";
    EXPECT_THAT(shown, Contains(93.0F));
    EXPECT_THAT(shown, Contains(96.0F));
    EXPECT_THAT(shown, Contains(100.0F));
    EXPECT_EQ(shown.back(), 101);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_NE(engine::world().find("map"), nullptr);
    EXPECT_NE(engine::world().find("Positions"), nullptr);
    EXPECT_NE(PathRequestManager::NodeFromWorldPoint({}), nullptr);
    EXPECT_EQ(GameData::g_troopManager.getTroop(1)->m_listPlayer.size(), 1U);
}

TEST_F(LoadingTest, LeavingWhileTheGridIsBuiltEndsTheChainWithTheGrid) {
    installMap();
    startScene();
    // Above 96 and below 100 the grid is under construction; the limit on frames keeps a stuck
    // chain from looping for ever.
    for (int i = 0; i < 120 && m_mediator->m_nProgress <= 96; ++i) {
        runScene(1);
    }
    ASSERT_GT(m_mediator->m_nProgress, 96) << "the grid is being built";
    ASSERT_LT(m_mediator->m_nProgress, 100);
    // Destroying the grid's object in the middle of the work must stop the chain below 100, with
    // node lookups still giving null.
    engine::world().find("AStar")->destroy();
    const std::vector<float> shown = progressShown(120);
    EXPECT_LT(shown.back(), 100) << "no grid was attached";
    EXPECT_EQ(PathRequestManager::NodeFromWorldPoint({}), nullptr);
}

TEST_F(LoadingTest, AMissingMapIsLoggedAndStopsTheChainWhereItIs) {
    installMap(false);
    startScene();
    const std::vector<float> shown = progressShown(120);
    EXPECT_EQ(m_mediator->battleLogic, nullptr);
    EXPECT_TRUE(m_mediator->failed());
    EXPECT_LT(shown.back(), 93) << "the map step never ended";
    // The grid's object comes after the map in the chain, so it must not exist.
    EXPECT_EQ(engine::world().find("AStar"), nullptr);
    EXPECT_THAT(m_log.errors(), Contains(HasSubstr("res/Level/Map1/MapLevel1.object")));
}

} // namespace
} // namespace kelvarra::test
