/*
 * Checks skeleton animations that float above a hero, such as an opened box. `Show` takes a free
 * entry from a static pool kept per skeleton name or adds a new one, sets the skin and starts the
 * animation. Frames then keep it above the hero, and when the animation ends it is parked and
 * becomes free again.
 */
#include "view/feedback/FloatAnimation.h"

#include "app/services/GameConfig.h"
#include "engine/assets/Assets.h"
#include "view/ViewTest.h"
#include "view/skeleton/SkeletonAnimation.h"

namespace kelvarra {
namespace {

class FloatAnimationTest : public test::ViewTest {
protected:
    FloatAnimationTest() {
        // Two skins tell a changed skin from a kept one, and the single animation lasts 1 s.
        installSkeleton("Animation/Treasure/get_box/", "get_box", R"({"jiaose": {}, "kapai": {}})",
                        R"({"open": {"duration": 1}})");
        m_hero.transform().setPosition({3, 0, 4});
    }
    // The pool is static, so its entries would otherwise reach into the next test.
    ~FloatAnimationTest() override { FloatAnimationUtils::Clear(); }

    static std::vector<engine::Handle<FloatAnimation>>& pool() {
        return FloatAnimationUtils::m_cacheFloatAnimations["get_box"];
    }

    engine::Object& m_hero = engine::Object::create("hero");
};

TEST_F(FloatAnimationTest, ASkeletonFloatsAboveItsHeroUntilItsAnimationEndsAndIsThenReused) {
    FloatAnimationUtils::Show("get_box", "kapai", m_hero.transform());
    ASSERT_EQ(pool().size(), 1U);
    // This refers to the component, not to the pool's entry, and so stays valid when the pool
    // grows further down.
    FloatAnimation& floating = *pool()[0];
    EXPECT_EQ(floating.object().name(), "Float_get_box");
    EXPECT_EQ(floating.object().layer(), 15);
    EXPECT_EQ(floating.skeletonAnimation()->currentAnimation(), "open");
    EXPECT_EQ(floating.skeletonAnimation()->skin(), "kapai");

    m_hero.transform().setPosition({5, 0, 4});
    // The hero moved after `Show`; the skeleton goes with him, 2 above his position.
    runFrames(1);
    EXPECT_EQ(floating.transform().position(), glm::vec3(5, 2, 4));

    // Half a second is within the animation; the six frames after it bring the total beyond 1 s.
    runFrames(5, 0.1F);
    EXPECT_FALSE(floating.Free());
    runFrames(6, 0.1F);
    EXPECT_TRUE(floating.Free());
    EXPECT_EQ(floating.transform().position(), GameConfig::InvalidPosition);

    FloatAnimationUtils::Show("get_box", m_hero.transform());
    EXPECT_EQ(pool().size(), 1U);
    EXPECT_FALSE(floating.Free());
    EXPECT_EQ(floating.skeletonAnimation()->skin(), "kapai") << "kept from the last use";

    FloatAnimationUtils::Show("get_box", "jiaose", m_hero.transform());
    EXPECT_EQ(pool().size(), 2U) << "the first is still in flight";
}

TEST_F(FloatAnimationTest, WhenTheHeroIsGoneTheSkeletonStaysWhereItWas) {
    FloatAnimationUtils::Show("get_box", "", m_hero.transform());
    FloatAnimation& floating = *pool()[0];
    runFrames(1);
    m_hero.destroyNow();
    runFrames(2);
    // The last place above the hero, (3, 0, 4) raised by 2, is kept once there is no hero left to
    // follow.
    EXPECT_EQ(floating.transform().position(), glm::vec3(3, 2, 4));
}

TEST_F(FloatAnimationTest, AMissingSkeletonShowsAndPoolsNothing) {
    FloatAnimationUtils::Show("get_energy", "", m_hero.transform());
    // Looking up the name adds an empty list if there is none, so this holds whether or not `Show`
    // made one. The search in the world below makes sure that no half-built object was left
    // behind.
    EXPECT_TRUE(FloatAnimationUtils::m_cacheFloatAnimations["get_energy"].empty());
    runFrames(1);
    EXPECT_EQ(engine::world().find("Float_get_energy"), nullptr);
}

} // namespace
} // namespace kelvarra
