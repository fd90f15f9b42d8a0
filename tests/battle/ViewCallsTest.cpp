/*
 * Records what the battle logic tells the views, as plain strings in one list, so that a test can
 * compare the calls and their order. The stage gives each unit a RecordingView and callbacks that
 * write to the stage's own list, and the fixture puts that stage into GameData before units are
 * placed. A test then advances the logic with run, and the engine with frame where a view has to
 * come to its end.
 */
#include "battle/Arena.h"
#include "engine/world/Object.h"

namespace kelvarra {
namespace {

using Calls = std::vector<std::string>;

class RecordingView : public engine::Component, public UnitView {
public:
    explicit RecordingView(Calls& calls) : m_calls(calls) {}

    engine::Lifeline lifeline() const override { return Component::lifeline(); }
    bool IsUnitInRender() const override { return true; }
    bool hasHitPoint() const override { return true; }
    void ShowHurtText(Fix64 damage) override { m_calls.push_back("hp " + damage.ToString()); }
    void ShowAttributeChange(const HitEffect& effect) override {
        m_calls.push_back("effect " + std::to_string(effect.m_id));
    }
    void ShowAnimation(const std::string& name, const glm::vec3&, const std::string&, float, bool) override {
        m_calls.push_back(name);
    }
    void ShowDecEnergy(int energy) override { m_calls.push_back("energy " + std::to_string(energy)); }
    void ShowHitSkin(const std::vector<HitSkin>&) override { m_calls.emplace_back("skins"); }
    void PlaySound(const std::string& name) override { m_calls.push_back(name); }
    void UpdateSkin() override { m_calls.emplace_back("side"); }
    void OnDie() override { m_calls.emplace_back("die"); }
    void multiplySkeletonScale(float) override {}
    void setAnimationTimeScale(float) override {}

private:
    // The list belongs to the stage and must outlive the view's last call.
    Calls& m_calls;
};

struct RecordingStage : BattleStage {
    Calls calls;

    UnitView* createUnitView(const std::string& /*path*/, BattleUnitObject& unit) override {
        unit.m_viewObject = engine::Object::create();
        // The callbacks write to the same list as the view, which is what makes their order
        // against the view's calls visible.
        unit.OnSkillStart = [this](const std::string&, BattleUnitObject*, SkillData*) { calls.emplace_back("start"); };
        unit.OnSkillAttack = [this](const std::vector<TargetObject>&) { calls.emplace_back("attack"); };
        unit.OnSkillEnd = [this] { calls.emplace_back("end"); };
        return &unit.m_viewObject->addComponent<RecordingView>(calls);
    }
    void ShowImageTips(const std::string& imagePath) override { calls.push_back(imagePath); }
    void showFloatAnimation(const std::string& animation, const std::string& skin, BattleUnitObject&) override {
        calls.push_back(animation + " " + skin);
    }
    void showAttackNotice(BattleUnitObject&) override { calls.emplace_back("notice"); }
};

class ViewCalls : public Arena {
protected:
    ViewCalls() { GameData::g_stage = &m_stage; }

    RecordingStage m_stage;
};

TEST_F(ViewCalls, AFatalBlowIsShownFromItsStartToTheViewsRemoval) {
    start({{.skills = {{.trigger = 6, .stages = {{.delay = 0.1, .effects = "[[1,-2000],[8,0]]"}}}}},
           {.id = kCrystalUnitId, .type = 2}});
    place(2, 1);
    BattleUnitObject& crystal = place(1, kCrystalUnitId, 3);

    run(18);

    // The blow of 2000 exceeds the 1000 hit points a row has by default. Effect 8 is shown before
    // the loss of hit points although it stands second in the table.
    EXPECT_EQ(m_stage.calls, (Calls{"start", "attack", "effect 8", "hp -2000", "notice", "music/effects/thud", "skins",
                                    "die", "end"}));
    EXPECT_TRUE(GameData::g_bBattleEnd);
    // The view must last for 1.5 seconds of engine time and be gone after 1.8; in between either
    // is allowed.
    for (int tenth = 1; tenth <= 18; ++tenth) {
        m_engine.frame(0.1F);
        EXPECT_TRUE(crystal.m_viewController || tenth > 15);
    }
    EXPECT_FALSE(crystal.m_viewController);
    // The unit outlives its view and must take changes without one.
    EXPECT_NO_THROW(crystal.DoAddHp(1));
}

TEST_F(ViewCalls, OnlyTheLocalPlayerIsToldThatAChestIsTooDear) {
    start({{.id = kChestUnitId, .type = 5, .skills = {{.stages = {{.side = 3, .effects = "[[40,7]]"}}}}}});
    const BattleUnitObject& chest = place(0, kChestUnitId, 0, 100);
    place(0, kChestUnitId, 0, 200);

    run(2);
    // There are two chests but one message. The exchange empties the list, so the next comparison
    // sees only later calls.
    EXPECT_EQ(std::exchange(m_stage.calls, {}), Calls{"Images/battle/bt_tips_1"});

    player(1).m_nEnergy = 3;
    run(15);
    EXPECT_FALSE(chest.m_bKilled);
    run(1);
    EXPECT_EQ(m_stage.calls, (Calls{"die", "attack", "energy 7", "skins", "start", "get_box jiaose", "energy -3"}));
    // 3 held, less the price of 3, plus the 7 from the chest's effect.
    EXPECT_EQ(player(1).m_nEnergy, 7);
}

TEST_F(ViewCalls, AUnitIsDrawnBetweenItsLastTwoPositionsAndNeverBeyond) {
    start({{}});
    BattleUnitObject& unit = place(2, 1);
    unit.SetLogicPosition({4, 0, 0}, false);

    // Between 0 and 4 a quarter gives 1, and 3.0 stops at 4. The final 0.0 gives 4 as well,
    // because the unit does not go back once it was drawn there, so the cases depend on their
    // order.
    for (const auto& [interpolation, x] : {std::pair(0.25F, 1.0F), {3.0F, 4.0F}, {0.0F, 4.0F}}) {
        m_logic.updateRenderPosition(interpolation);
        EXPECT_EQ(unit.viewPosition().x, x) << interpolation;
    }
}

} // namespace

} // namespace kelvarra
