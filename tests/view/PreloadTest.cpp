/*
 * Checks the loading of effect templates ahead of a battle and the store that parks magic effects
 * until they are needed. Loading runs over several frames and reports its progress through a
 * callback. Parked objects hang under a holder in the world, while the store's entries by path can
 * outlive them.
 */
#include "app/services/GameConfig.h"
#include "engine/audio/SoundSource.h"
#include "view/ViewTest.h"
#include "view/effects/LoadPreloadRes.h"

namespace kelvarra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreloadTest : public test::ViewTest {
protected:
    std::vector<float> preload() {
        std::vector<float> progress;
        // The callback writes to a local vector, so loading has to end within the 70 frames below,
        // before this function returns.
        LoadPreloadRes::LoadNext([&progress](float value) { progress.push_back(value); });
        runFrames(70);
        return progress;
    }
};

TEST_F(PreloadTest, EachTemplateIsLoadedOncePerProcessAndOnlyMagicIsKept) {
    const std::string missing = "Prefabs/Magic/JY";
    for (const std::string& path : LoadPreloadRes::PreloadList) {
        // One template is left out to show that a missing one costs a warning and does not stop
        // the rest.
        if (path != missing) {
            // The sound sits on a child, so the checks below show that layer and mute reach the
            // parts inside an effect.
            installTemplate(path, R"({"children": [{"name": "sound", "components": {"SoundSource": {}}}]})");
        }
    }
    const std::vector<float> progress = preload();
    // There are 63 steps, reported as 0/63 to 62/63, and then a closing 1.
    ASSERT_EQ(progress.size(), 64U);
    for (std::size_t i = 0; i < 63; ++i) {
        EXPECT_FLOAT_EQ(progress[i], static_cast<float>(i) / 63) << i;
    }
    EXPECT_EQ(progress.back(), 1);
    EXPECT_THAT(m_log.warnings(), ElementsAre(HasSubstr(missing)));

    const engine::Object& holder = engine::world().find("CacheManager")->root();
    EXPECT_EQ(holder.children().size(), 32U) << "33 magic effects less the missing one";
    EXPECT_EQ(engine::world().find("magic_attack(Clone)"), nullptr) << "a bullet, though its name says magic";
    engine::Object* const jsc = LoadPreloadRes::GetCachedMagic("Prefabs/Magic/JSC");
    ASSERT_NE(jsc, nullptr);
    EXPECT_EQ(jsc->parent(), &holder);
    EXPECT_EQ(jsc->find("sound")->layer(), 14);
    EXPECT_TRUE(jsc->find("sound")->component<engine::SoundSource>().mute);
    EXPECT_EQ(jsc->transform().position(), GameConfig::InvalidPosition);
    EXPECT_EQ(LoadPreloadRes::GetCachedMagic("Prefabs/Magic/JSC"), nullptr) << "taken out";

    // Nothing is left to load the second time, so only the closing 1 is reported.
    EXPECT_THAT(preload(), ElementsAre(1));
}

TEST_F(PreloadTest, APathKeepsItsFirstParkedObjectEvenOnceThatHasDied) {
    engine::Object& first = engine::Object::create("first");
    engine::Object& second = engine::Object::create("second");
    second.transform().setPosition({1, 2, 3});
    LoadPreloadRes::CacheMagic("Prefabs/Magic/JSC", first);
    // The path is taken, so this call must leave the second object where it is and without a
    // parent.
    LoadPreloadRes::CacheMagic("Prefabs/Magic/JSC", second);
    EXPECT_EQ(second.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(second.parent(), nullptr);

    // A new scene takes the holder and what it holds.
    engine::world().find("CacheManager")->destroyNow();
    LoadPreloadRes::CacheMagic("Prefabs/Magic/JSC", second);
    EXPECT_EQ(second.parent(), nullptr) << "the dead entry still holds the place";
    // Asking for the dead entry yields nothing but also clears it, which is why the next attempt
    // to park succeeds.
    EXPECT_EQ(LoadPreloadRes::GetCachedMagic("Prefabs/Magic/JSC"), nullptr);
    LoadPreloadRes::CacheMagic("Prefabs/Magic/JSC", second);
    EXPECT_EQ(LoadPreloadRes::GetCachedMagic("Prefabs/Magic/JSC"), &second);
}

} // namespace
} // namespace kelvarra
