/*
 * Lets a soldier cast buffs on himself in a small battle and checks what his view makes of them.
 * The simulation owns the buffs in `m_listBuff`; the unit's `BuffController` turns them into
 * views, which in turn move the health bar, the hit point and the unit's figure. `run` carries the
 * battle forward and `render` lets the view catch up, so a change in the battle is looked for
 * after a `render`.
 */
#include "view/buffs/BuffView.h"

#include "battle/skills/SkillData.h"
#include "engine/world/Object.h"
#include "view/Matchers.h"
#include "view/ViewArena.h"
#include "view/buffs/BuffController.h"
#include "view/skeleton/SkeletonAnimation.h"

namespace kelvarra::test {
namespace {

using test::IsNear;

class BuffViews : public ViewArena {
protected:
    /// A soldier whose first skill lays a buff of three seconds, which a second use adds to, with the stage's skins.
    BattleUnitObject& buffedSoldier(const std::string& hitSkins) {
        start(
            {{.id = 1, .skills = {{.stages = {{.catalog = 2, .effects = "[[18,10]]", .overlay = 1, .duration = 3}}}}}},
            {{1, {"footman", {}, {hitSkins}}}});
        return placeShown(1, 1, 0, 0);
    }

    // The unit is both ends of the aim, and the action of the skill's main target is called
    // directly. The buff is thus there at once, without waiting for an attack to come round.
    static void strikeSelf(BattleUnitObject& unit) {
        const TargetObject aim(&unit, &unit);
        unit.m_normalAttack->getMainTarget().doAction(&aim, nullptr);
    }

    static BuffController& buffsOf(const BattleUnitObject& unit) {
        return unit.m_viewObject->component<BuffController>();
    }
};

TEST_F(BuffViews, BuffsOfOneSkinShareAViewThatGoesWithTheLastOfThem) {
    BattleUnitObject& unit = buffedSoldier(R"({"buff":["shield"],"valign":1})");
    strikeSelf(unit);
    strikeSelf(unit);
    // The battle keeps two separate buffs although they look alike. The sharing happens in the
    // view alone, as one entry with a use count of 2.
    ASSERT_EQ(unit.m_listBuff.size(), 2U);
    render(1);
    const BuffController& buffs = buffsOf(unit);
    ASSERT_EQ(buffs.views().size(), 1U);
    const BuffView& view = *buffs.views().front();
    EXPECT_EQ(view.UseCount(), 2);
    ASSERT_NE(view.View(), nullptr);
    EXPECT_EQ(view.View()->name(), "BuffView");
    // One icon in the row above the health bar, in the plane of the bar.
    const UnitController& unitView = viewOf(unit);
    const engine::Object& bars = *unit.m_viewObject->find("View/Canvas");
    // The icon's world position is turned into the canvas's own space, so the expected offset is
    // plain height, however the canvas is tilted or placed.
    EXPECT_THAT(bars.transform().toLocal(view.View()->transform().position()),
                IsNear(glm::vec3(0, unitView.GetHpSliderY() + 0.2F, 0)));

    // The limit keeps a buff that never ends from hanging the test; the expectations after the
    // loop would then fail instead.
    for (int frame = 0; frame < 200 && !unit.m_listBuff.empty(); ++frame) {
        run(1);
    }
    render(2);
    EXPECT_TRUE(buffs.views().empty());
    EXPECT_EQ(unit.m_viewObject->find("View/BuffView"), nullptr);
}

TEST_F(BuffViews, ASkinThatHidesTheUnitLiftsItsMarksUntilItEnds) {
    BattleUnitObject& unit = buffedSoldier(R"({"buff":["frozen"],"hide":true,"size":[75,150,37.5]})");
    UnitController& view = viewOf(unit);
    // Taken before the buff moves the hit point, to compare with once the buff has ended.
    const glm::vec3 ownHitPoint = view.hitPointObject()->transform().localPosition();
    strikeSelf(unit);
    render(1);
    EXPECT_FALSE(view.skeleton()->object().active());
    EXPECT_EQ(view.hitPointObject()->transform().localPosition(), glm::vec3(0, 1, 0));
    // The bar stands above the skin's height, 1 + 0.5.
    EXPECT_FLOAT_EQ(view.GetHpSliderY(), 1.7F);

    for (int frame = 0; frame < 200 && !unit.m_listBuff.empty(); ++frame) {
        run(1);
    }
    render(1);
    EXPECT_TRUE(view.skeleton()->object().active());
    EXPECT_EQ(view.hitPointObject()->transform().localPosition(), ownHitPoint);
    // Without the skin the bar is back at the unit's own height plus the same gap of 0.2 that made
    // 1.5 into 1.7 above.
    EXPECT_FLOAT_EQ(view.GetHpSliderY(), unit.m_unitBase->m_unitHeight.toFloat() + 0.2F);
}

TEST_F(BuffViews, AnInvisibleUnitsBombShowsAtHalfItsAlpha) {
    BattleUnitObject& unit = buffedSoldier(R"({"buff":["ddzd"]})");
    strikeSelf(unit);
    render(20);
    const BuffView& view = *buffsOf(unit).views().at(0);
    engine::Object* const figureObject = view.View()->find("Animation");
    ASSERT_NE(figureObject, nullptr);
    const SkeletonAnimation& figure = *SkeletonAnimation::on(*figureObject);
    EXPECT_EQ(figure.currentAnimation(), "animation");
    // Full alpha is checked first, so that the half below is known to come from the status set in
    // between.
    EXPECT_FLOAT_EQ(figure.alpha(), 1);
    unit.setStatus(Status::Invisible, 1);
    render(1);
    EXPECT_FLOAT_EQ(figure.alpha(), 0.5F);
    // One step above the order that belongs to the unit's depth, which keeps the bomb in front of
    // its own unit while units further forward can still cover it.
    EXPECT_EQ(figure.sortingOrder(), UnitController::sortingOrderAt(unit.m_viewObject->transform().position().z) + 1);
}

} // namespace
} // namespace kelvarra::test
