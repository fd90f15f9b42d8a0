/*
 * Runs the attack controllers against units that are shown in a view arena, and checks the
 * skeleton animations and objects they leave behind. The set-up places one target and prepares a
 * unit for each row of the case table; a test then places the unit it needs, starts a controller
 * on its view, and steps it through rendered frames or direct calls. The first test takes every
 * kind through its whole life by name, and the others look closely at one controller each.
 */
#include "battle/skills/SkillData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/world/Object.h"
#include "view/ViewArena.h"
#include "view/skills/AttackControllers.h"

namespace kelvarra::test {
namespace {

struct Case {
    const char* kind;
    const char* skin;
    /// What the unit's figure plays once the controller has started.
    const char* animation;
};

// The order matters: a row's index plus 1 is the id of its unit, and later tests name units by
// that number. The bunker tower at index 1 is unit 2, the ice element is 7, the puppeteer 8 and
// the wolf 14, so new rows belong at the end.
const std::vector<Case> kCases{
    {"BartizanAttackController", "footman", "attack1"},
    {"BunkerTowerAttackController", "footman", "attack1"},
    {"DDLHAttackController", "footman", "stand"},
    {"DHJSAttackController", "priest", "attack1"},
    {"DoomAttackController", "doomlord", "skill2"},
    {"DwarfAttackController", "footman", "attack1"},
    {"IceElementAttackController", "icewraith", "attack1"},
    {"PuppeterAttackController", "puppeteer", "attack1"},
    {"RSDAttackController", "footman", "stand"},
    {"SDTAttackController", "footman", "attack1"},
    {"STAttackController", "footman", "stand"},
    {"SkeletonMageAttackController", "necromancer", "skill0"},
    {"SoulTowerAttackController", "footman", "attack1"},
    {"WolfAttackController", "wolf", "skill0"},
};

class AttackControllers : public ViewArena {
protected:
    /// One unit of player 1 for each case, the case's number plus 1 its id, and a target of player 2.
    void SetUp() override {
        std::vector<UnitRow> rows;
        std::map<int, Dress> dresses;
        for (std::size_t i = 0; i < kCases.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            // The one default skill is what the tests fetch with m_listSkills.at(0); without it
            // that call would throw.
            rows.push_back({.id = id, .skills = {{}}});
            dresses[id] = {kCases[i].skin, {}};
        }
        // The id lies clear of the case ids, which run from 1 to 14. The target gets no skill,
        // since it is only ever attacked.
        rows.push_back({.id = 100});
        start(rows, dresses);
        m_target = &placeShown(2, 100, 3, 1);
    }

    BattleUnitObject* m_target = nullptr;
};

// Looks only at direct children and returns the first match, or null when there is none, so
// callers assert on the result before using it.
engine::Object* childNamed(engine::Object& parent, const std::string& name) {
    for (engine::Object* child : parent.children()) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

TEST_F(AttackControllers, EachKindPlaysItsStartHitAndEndOnAShownUnit) {
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        const Case& c = kCases[i];
        BattleUnitObject& caster = placeShown(1, static_cast<int>(i) + 1, -3.0 + static_cast<double>(i), -1);
        UnitController& view = viewOf(caster);
        ASSERT_NE(view.skeleton(), nullptr) << c.kind;
        auto controller = SkillController::create(std::string(SkillController::kNamespace) + c.kind);
        ASSERT_NE(controller, nullptr) << c.kind;
        SkillData& skill = *caster.m_listSkills.at(0);
        // As while the simulation runs the skill, so that the view leaves the pose to the controller.
        caster.m_currentSkill = &skill;

        controller->Start(view, view.transform(), m_target, &skill);
        // A frame is rendered before the check, so the test also notices when the view puts its
        // own animation over the controller's.
        render(1);
        EXPECT_EQ(view.skeleton()->currentAnimation(), c.animation) << c.kind;
        controller->Attack({TargetObject(&caster, m_target)});
        controller->Update(0.05F);
        render(1);
        controller->End();
        controller->Destroy();
        // Cleared only after the controller has ended and been destroyed. The two frames that
        // follow run with the caster still placed but no skill in progress.
        caster.m_currentSkill = nullptr;
        render(2);
    }
}

TEST_F(AttackControllers, SpikesRiseOneByOneAlongTheLineToTheTarget) {
    BattleUnitObject& tower = placeShown(1, 2, 0, 1);
    UnitController& view = viewOf(tower);
    BunkerTowerAttackController spikes;
    SkillData& skill = *tower.m_listSkills.at(0);
    spikes.Start(view, view.transform(), m_target, &skill);

    engine::Object* const row = childNamed(view.object(), "dici");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->children().size(), 6U);
    const float reach = skill.m_fixAttackDistance.toFloat();
    const glm::vec3 toTarget = m_target->m_fixv3LogicPosition.ToVector3() - view.transform().position();
    // Spike k is child k - 1 and plays its own animation, "attack1" to "attack6". The spikes
    // divide the reach evenly: with a reach of 3 they would stand at 0.5, 1, 1.5 and so on, the
    // last at the full 3.
    for (std::size_t k = 1; k <= 6; ++k) {
        const SkeletonAnimation* const spike = SkeletonAnimation::on(*row->children()[k - 1]);
        ASSERT_NE(spike, nullptr);
        EXPECT_EQ(spike->currentAnimation(), "attack" + std::to_string(k));
        // No ground to hit: each spike keeps the height of its offset.
        const glm::vec3 expected = glm::normalize(toTarget) * (static_cast<float>(k) * reach / 6);
        const glm::vec3 placed = spike->transform().localPosition();
        EXPECT_NEAR(placed.x, expected.x, 1e-4F);
        EXPECT_NEAR(placed.y, expected.y, 1e-4F);
        EXPECT_NEAR(placed.z, expected.z, 1e-4F);
    }

    // Without a target the spikes stay where they are, and only the tower's pose plays again.
    const glm::vec3 first = row->children()[0]->transform().localPosition();
    // Starting the same controller a second time must reuse the row, so the count stays at six
    // instead of growing to twelve.
    spikes.Start(view, view.transform(), nullptr, &skill);
    EXPECT_EQ(row->children().size(), 6U);
    EXPECT_EQ(row->children()[0]->transform().localPosition(), first);
}

TEST_F(AttackControllers, TheWolfTurnsForGoodAndBitesOnceWhenItsMomentNeverComes) {
    BattleUnitObject& wolf = placeShown(1, 14, 0, 1);
    UnitController& view = viewOf(wolf);
    // The skin is set before the start because the controller swaps the skeleton; the checks below
    // show that the new one wears the same skin.
    view.skeleton()->setSkin("red");
    WolfAttackController turn;
    SkillData& skill = *wolf.m_listSkills.at(0);
    turn.Start(view, view.transform(), m_target, &skill);
    EXPECT_EQ(view.skeleton()->skeleton().data().name(), "Wolf_plus");
    EXPECT_EQ(view.skeleton()->skin(), "red");

    // The wind-up repeats at each loop mark.
    view.skeleton()->events("loop", 1);
    // The mark is raised by hand, so no frames have to run to reach it. The entry on track 0 must
    // then cover only the stretch from 0.264 to 0.957.
    const auto windUp = view.skeleton()->skeleton().current(0);
    ASSERT_NE(windUp, nullptr);
    EXPECT_FLOAT_EQ(windUp->startTime, 0.264F);
    EXPECT_FLOAT_EQ(windUp->endTime, 0.957F);

    // With 1 of 3 seconds gone, 2 are left and the wind-up goes on. At 2.5 only half a second is
    // left, and the update must start the bite by itself, from 0.957 where the wind-up window
    // ends.
    skill.m_fixTotalTime = Fix64(3);
    skill.m_fixAccumilatedTime = Fix64(1);
    turn.Update(0.05F);
    EXPECT_FLOAT_EQ(view.skeleton()->skeleton().current(0)->endTime, 0.957F);
    skill.m_fixAccumilatedTime = Fix64(2.5F);
    turn.Update(0.05F);
    const auto bite = view.skeleton()->skeleton().current(0);
    EXPECT_FLOAT_EQ(bite->startTime, 0.957F);
    // Forced once: a later frame does not start the bite again.
    turn.Update(0.05F);
    // Comparing the track entry itself, not its times, also catches a restart that would have the
    // same start time.
    EXPECT_EQ(view.skeleton()->skeleton().current(0), bite);
    // No wind-up after the bite.
    view.skeleton()->events("loop", 1);
    EXPECT_EQ(view.skeleton()->skeleton().current(0), bite);
}

TEST_F(AttackControllers, TheChargedPoseLoopsBetweenItsMarksUntilTheHit) {
    BattleUnitObject& caster = placeShown(1, 7, 0, 1);
    UnitController& view = viewOf(caster);
    IceElementAttackController charge;
    caster.m_currentSkill = caster.m_listSkills.at(0);
    charge.Start(view, view.transform(), m_target, caster.m_currentSkill);
    SkeletonAnimation& figure = *view.skeleton();
    EXPECT_TRUE(figure.skeleton().current(0)->loop);

    // The figure's own marks open and close the window, which then repeats.
    const float duration = figure.skeleton().data().findAnimation("attack1")->duration;
    render(40);
    const auto held = figure.skeleton().current(0);
    // Strict bounds show that both marks were met: an entry still at its defaults would start at 0
    // and end at the full duration.
    EXPECT_GT(held->startTime, 0);
    EXPECT_LT(held->startTime, held->endTime);
    EXPECT_LT(held->endTime, duration);
    for (int frame = 0; frame < 30; ++frame) {
        render(1);
        EXPECT_GE(figure.trackTime(), held->startTime);
        EXPECT_LE(figure.trackTime(), held->endTime);
    }
    // Copied as a number before the hit, since the controller may go on to change the entry that
    // `held` refers to.
    const float closed = held->endTime;

    charge.Attack({});
    const auto rest = figure.skeleton().current(0);
    EXPECT_FALSE(rest->loop);
    // The rest picks up exactly where the window closed and runs to the end of the animation, so
    // no part of the charge is skipped or shown twice.
    EXPECT_FLOAT_EQ(rest->startTime, closed);
    EXPECT_FLOAT_EQ(rest->endTime, duration);
}

TEST_F(AttackControllers, ThePuppetGoesOutWaitsAndComesBackAtTheAttackSpeed) {
    BattleUnitObject& caster = placeShown(1, 8, 0, 1);
    UnitController& view = viewOf(caster);
    // Set before the start; the times checked below belong to an attack speed of 2.
    caster.m_fixAttackSpeed = Fix64(2);
    PuppeterAttackController puppet;
    puppet.Start(view, view.transform(), m_target, caster.m_listSkills.at(0));
    engine::Object* const holder = childNamed(view.object(), "jiaren");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(SkeletonAnimation::on(*holder->children().at(0)), nullptr);
    // The way from the caster to the target, with the target's height taken as 0. Only its x is
    // compared below.
    const glm::vec3 out =
        glm::vec3(m_target->m_fixv3LogicPosition.x.toFloat(), 0, m_target->m_fixv3LogicPosition.z.toFloat()) -
        view.transform().position();

    // Out in 0.25 s, a pause of 0.25 s, back in 0.25 s.
    render(5);
    EXPECT_NEAR(holder->transform().localPosition().x, out.x, 1e-3F);
    render(5);
    EXPECT_NEAR(holder->transform().localPosition().x, out.x, 1e-3F);
    // One frame more than the other two legs get, so that the return has surely finished when x is
    // checked against 0.
    render(6);
    EXPECT_NEAR(holder->transform().localPosition().x, 0, 1e-3F);
}

} // namespace
} // namespace kelvarra::test
