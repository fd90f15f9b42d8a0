/*
 * Checks the feedback texts of a battle: damage numbers, coloured texts and picture tips. Numbers
 * are pooled per template and go back to the pool after their flight, coloured texts are made anew
 * each time, and tips are kept per picture with one shown at a time. The pool, the tips and the
 * flag that a tip is in flight are static in `FloatTextUtils`. `Clear` has to reset them between
 * tests, as between battles.
 */
#include "app/services/GameConfig.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Rendering.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldText.h"
#include "view/ViewTest.h"
#include "view/feedback/FloatTextUtils.h"

namespace kelvarra {
namespace {

// Serves both as the path of the template and as the key of its pool.
constexpr const char* kDamage = "Prefabs/FloatTextDamage";

class FloatingTest : public test::ViewTest {
protected:
    FloatingTest() {
        installTemplate(kDamage, R"({"components": {"FloatText": {}, "RigidBody": {}},
                                     "children": [{"name": "Canvas", "children": [{"name": "Text",
                                         "components": {"WorldText": {}}}]}]})");
        // The pictures are 400 by 90, the size that a tip is expected to take over.
        for (const char* tip : {"bt_tips_1", "bt_tips_2", "bt_tips_5"}) {
            installPackage(std::string("Res/Images/battle/") + tip + ".png",
                           R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="90"/>)");
        }
    }
    ~FloatingTest() override { FloatTextUtils::Clear(); }

    // Plain pointers let a test compare two states of the pool by identity and order, and so tell
    // a reused number from a new one.
    static std::vector<FloatText*> numbers() {
        std::vector<FloatText*> pool;
        for (const auto& number : FloatTextUtils::m_cacheFloatTexts[kDamage]) {
            pool.push_back(number.get());
        }
        return pool;
    }
    // Searches with `find`, because the index operator would add an entry and spoil later checks
    // on the map. A tip shows if it has an entry, its object still exists and that object is
    // active.
    static bool tipShows(const std::string& path) {
        const auto found = FloatTextUtils::m_listTips.find(path);
        return found != FloatTextUtils::m_listTips.end() && found->second && found->second->active();
    }
};

TEST_F(FloatingTest, NumbersInFlightAtOnceEachHaveTheirOwnObjectWhichIsReusedOnceItHasLanded) {
    // Both are asked for at the same point before any frame runs, so the first is still in use and
    // the second needs an object of its own. Zero is written out as "0" and a loss keeps its sign.
    FloatTextUtils::Show(kDamage, -30, {1, 2, 3});
    FloatTextUtils::Show(kDamage, 0, {1, 2, 3});
    const std::vector<FloatText*> pool = numbers();
    ASSERT_EQ(pool.size(), 2U);
    const auto labelOf = [](const FloatText* number) {
        return number->object().at("Canvas/Text").component<engine::WorldText>().text;
    };
    EXPECT_EQ(labelOf(pool[0]), "-30");
    EXPECT_EQ(labelOf(pool[1]), "0");
    EXPECT_FALSE(pool[0]->Free());
    EXPECT_EQ(pool[0]->transform().localScale(), glm::vec3(0.5F));
    runFrames(1, 0.1F);
    // The number started at height 2, so its push must outweigh gravity in the first tenth of a
    // second.
    EXPECT_GT(pool[0]->transform().position().y, 2) << "pushed upward";

    runFrames(8, 0.1F);
    EXPECT_TRUE(pool[0]->Free());
    EXPECT_EQ(pool[0]->transform().position(), GameConfig::InvalidPosition);
    // A kinematic body is not drawn down by gravity, so the number stays parked where it was put.
    EXPECT_TRUE(pool[0]->object().component<engine::RigidBody>().kinematic);

    FloatTextUtils::Show(kDamage, 12, {0, 1, 0});
    // The pool has neither grown nor changed its order: the first free number was taken and the
    // second stays free.
    EXPECT_EQ(numbers(), pool);
    EXPECT_EQ(labelOf(pool[0]), "12");
    EXPECT_FALSE(pool[0]->Free());
    EXPECT_TRUE(pool[1]->Free());
}

TEST_F(FloatingTest, AColouredTextPopsFromAFreshObjectEachTime) {
    installTemplate("Prefabs/FloatText", R"({"components": {"RigidBody": {}},
        "children": [{"name": "Canvas", "children": [{"name": "Text", "components": {"WorldText": {}}}]}]})");
    const engine::Color gold = engine::Color::parse("#ffd700").value();
    FloatTextUtils::ShowText("Level up", {1, 1, 1}, gold);
    FloatTextUtils::ShowText("Level up", {1, 1, 1}, gold);
    std::vector<const engine::WorldText*> labels;
    // These texts are found by name among the world's root objects. Two of them with the same
    // words show that the second call did not reuse the first.
    for (engine::Object* root : engine::world().roots()) {
        if (root->name() == "FloatText(Clone)") {
            labels.push_back(root->find("Canvas/Text")->getComponent<engine::WorldText>());
        }
    }
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0]->text, "Level up");
    EXPECT_EQ(labels[0]->color, gold);
}

TEST_F(FloatingTest, AMissingTemplateShowsNothingAndPoolsNothing) {
    FloatTextUtils::Show("Prefabs/Nowhere", 5, {});
    // The lookup itself adds an empty list, so the check is that nothing was put into it.
    EXPECT_TRUE(FloatTextUtils::m_cacheFloatTexts["Prefabs/Nowhere"].empty());
}

TEST_F(FloatingTest, ATipLastsTwoSecondsAndDropsTheTipsAskedForMeanwhile) {
    engine::Object::create("Canvas");
    FloatTextUtils::ShowImageTips("Images/battle/bt_tips_1");
    EXPECT_TRUE(tipShows("Images/battle/bt_tips_1"));
    engine::Object& first = *FloatTextUtils::m_listTips["Images/battle/bt_tips_1"];
    EXPECT_EQ(first.component<engine::UiImage>().color.a, 0);
    EXPECT_EQ(first.component<engine::UiRect>().size, glm::vec2(400, 90)) << "at the picture's own size";
    // A copy, because the tip's own position changes as it rises.
    const glm::vec2 start = first.component<engine::UiRect>().position;
    // The tip fades in from nothing: after 0.5 s it has its full alpha.
    runFrames(5, 0.1F);
    EXPECT_NEAR(first.component<engine::UiImage>().color.a, 1, 1e-4);
    runFrames(10, 0.1F);
    EXPECT_NEAR(first.component<engine::UiRect>().position.y, start.y + 20, 1e-3) << "risen";
    FloatTextUtils::ShowImageTips("Images/battle/bt_tips_2");
    // At 1.5 s the first tip is still in flight. The request is dropped rather than queued, and
    // not even an entry is made for it.
    EXPECT_FALSE(FloatTextUtils::m_listTips.contains("Images/battle/bt_tips_2"));

    // This brings the first tip to 2.1 s, past its two seconds. It is hidden but not destroyed,
    // which is why its object can be used again below.
    runFrames(6, 0.1F);
    EXPECT_FALSE(FloatTextUtils::m_bTipsFlying);
    EXPECT_FALSE(tipShows("Images/battle/bt_tips_1"));
    FloatTextUtils::ShowImageTips("Images/battle/bt_tips_2");
    EXPECT_TRUE(tipShows("Images/battle/bt_tips_2"));

    runFrames(21, 0.1F);
    FloatTextUtils::ShowImageTips("Images/battle/bt_tips_1");
    // The first showing left the object 20 higher. Unless it is put back, a repeated tip would
    // climb further with each showing.
    EXPECT_EQ(FloatTextUtils::m_listTips["Images/battle/bt_tips_1"]->component<engine::UiRect>().position, start)
        << "back from where the last showing left it";
}

TEST_F(FloatingTest, ABattleThatEndsDuringATipLeavesTheNextBattlesTipsFree) {
    FloatTextUtils::ShowImageTips("Images/battle/bt_tips_1");
    // Half a second in, the tip is still in flight when its object is destroyed, so it never comes
    // to its own end.
    runFrames(5, 0.1F);
    for (const auto& [path, tip] : FloatTextUtils::m_listTips) {
        tip->destroyNow(); // with the battle's scene
    }
    // Has to release the flag as well as empty the map. If the flag stayed set, the next tip would
    // be dropped as one asked for during a flight.
    FloatTextUtils::Clear();
    EXPECT_TRUE(FloatTextUtils::m_listTips.empty());

    FloatTextUtils::ShowImageTips("Images/battle/bt_tips_5");
    EXPECT_TRUE(tipShows("Images/battle/bt_tips_5"));
}

} // namespace
} // namespace kelvarra
