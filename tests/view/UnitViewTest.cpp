/*
 * Checks what units look like on screen from their first frame to their removal: figure, skin,
 * pose, facing, draw order, fog, texts and death. The tests describe a few units and their
 * figures, place them in a small battle, change the unit's state and read the view after some
 * frames. Figures arrive some frames after a unit is placed, which is why tests use either
 * placeShown or a wait of their own. Views take most changes from the unit when a frame is
 * rendered, while calls such as PlayAnimation and OnDie act on the view directly.
 */
#include "battle/skills/SkillData.h"
#include "battle/units/UnitArsenalTower.h"
#include "engine/fog/Fog.h"
#include "engine/render/SpriteVisual.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiControls.h"
#include "engine/world/Geometry.h"
#include "engine/world/World.h"
#include "view/ViewArena.h"
#include "view/hooks/FloatingTexts.h"
#include "view/units/BuildingController.h"
#include "view/units/SoldierController.h"
#include "view/units/TreasureController.h"
#include "view/units/VisibleTrigger.h"

#include <glm/gtc/quaternion.hpp>

namespace kelvarra::test {
namespace {

// Walks the whole tree below each root, so objects nested inside views are counted too.
int objectsNamed(const std::string& name) {
    int count = 0;
    for (const engine::Object* root : engine::world().roots()) {
        root->visit([&](engine::Object& object) { count += object.name() == name ? 1 : 0; });
    }
    return count;
}

class UnitViews : public ViewArena {};

// A rotation and its negated quaternion turn a figure the same way, hence the absolute value. The
// limit of 0.9999 allows a difference of about 1.6 degrees.
bool turnedBy(const engine::Component& figure, const glm::vec3& degrees) {
    return std::abs(glm::dot(figure.transform().localRotation(), engine::fromEulerDegrees(degrees))) > 0.9999F;
}

TEST_F(UnitViews, FriendsWearBlueFoesRedAndAChangeOfSidesRedressesTheSameFigure) {
    start({{.id = 1}});
    BattleUnitObject& friendly = placeShown(1, 1, 0, 2);
    BattleUnitObject& foe = placeShown(2, 1, 0, -2);
    ASSERT_NE(viewOf(friendly).skeleton(), nullptr);
    EXPECT_EQ(viewOf(friendly).skeleton()->skin(), "blue");
    EXPECT_EQ(viewOf(foe).skeleton()->skin(), "red");
    EXPECT_EQ(viewOf(friendly).skeleton()->object().layer(), 15);

    // In a live game each side reveals for its own team, and hides from the local player's.
    const auto& revealer = foe.m_viewObject->component<engine::FogRevealer>();
    const auto& hider = foe.m_viewObject->component<engine::FogHider>();
    // Fog teams count from 0, so side 2 reveals for team 1. The foe is hidden from team 0, that of
    // the local player.
    EXPECT_EQ(revealer.team, 1);
    EXPECT_EQ(hider.team, 0);
    EXPECT_FLOAT_EQ(revealer.radius, foe.m_unitBase->m_unitVisionDistance.toFloat());

    // The address and the total number of figures are kept to show that the change of sides
    // dresses the old figure instead of building another.
    const SkeletonAnimation* const figure = viewOf(foe).skeleton();
    const int figures = static_cast<int>(engine::world().findAll<SkeletonAnimation>().size());
    foe.SetPlayer(*GameData::g_troopManager.getTroop(1)->m_listPlayer.front());
    render(2);
    EXPECT_EQ(viewOf(foe).skeleton(), figure);
    EXPECT_EQ(figure->skin(), "blue");
    EXPECT_EQ(revealer.team, 0);
    EXPECT_EQ(static_cast<int>(engine::world().findAll<SkeletonAnimation>().size()), figures);
}

TEST_F(UnitViews, TheFigureStandsRunsReelsTurnsAndSortsByDepth) {
    start({{.id = 1}});
    BattleUnitObject& unit = placeShown(1, 1, 0, 1.2345);
    UnitController& view = viewOf(unit);
    SkeletonAnimation& figure = *view.skeleton();
    EXPECT_EQ(figure.currentAnimation(), "stand");
    // The order is the depth times -1000 without its fraction, so 1.2345 gives -1234 and a unit
    // farther back is drawn behind nearer ones.
    EXPECT_EQ(figure.sortingOrder(), -1234);

    unit.m_fixCurrentMoveSpeed = Fix64::One;
    unit.m_v3CurrentFaceDirection = FixVector3(-1, 0, 0);
    render(1);
    EXPECT_EQ(figure.currentAnimation(), "run");
    // Facing left mirrors the figure through a negative x scale.
    EXPECT_EQ(figure.scaleX(), -1);
    // A facing of exactly 0 keeps the last one.
    unit.m_v3CurrentFaceDirection = FixVector3(0, 0, 1);
    render(1);
    EXPECT_EQ(figure.scaleX(), -1);

    unit.setStatus(Status::AttackDisabled, 1);
    render(1);
    EXPECT_EQ(figure.currentAnimation(), "yun");
    // The entry on track 0 is remembered because a restarted loop would have the same name but
    // another entry.
    const auto reeling = figure.skeleton().current(0);
    render(3);
    EXPECT_EQ(figure.skeleton().current(0), reeling) << "a running loop is never restarted";

    // Tint and alpha come from separate states, so both are set together here to show that neither
    // overwrites the other, and both are taken back below.
    unit.m_bIsInPlaceRange = true;
    unit.setStatus(Status::Invisible, 1);
    render(1);
    EXPECT_EQ(figure.color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(figure.alpha(), 0.2F);
    unit.m_bIsInPlaceRange = false;
    // Statuses are counted, so -1 takes back the 1 added above.
    unit.setStatus(Status::Invisible, -1);
    render(1);
    EXPECT_EQ(figure.color(), engine::Color::white());
    EXPECT_FLOAT_EQ(figure.alpha(), 1);
}

TEST_F(UnitViews, SkillStartsWaitForTheFigureAndPlayTheirRecord) {
    // The three skills get a record that names an animation, an empty record, and one that names
    // an unknown controller.
    start({{.id = 1, .skills = {{}, {.id = 2}, {.id = 3}}}},
          {{1, {"footman", {R"({"name":"attack1"})", "", R"({"ctrl":"NoSuchController"})"}}}});
    BattleUnitObject& target = place(2, 1, 0, -2);
    BattleUnitObject& unit = place(1, 1, 0, 2);
    auto& view = viewOf<SoldierController>(unit);
    // The test depends on the figure still being absent here, since the starts below must reach a
    // view that cannot play them yet.
    ASSERT_EQ(view.skeleton(), nullptr);
    // As while the simulation runs a skill, so that the view leaves the pose to the skill.
    unit.m_currentSkill = unit.m_listSkills[0];
    unit.m_fixAttackSpeed = Fix64::One;
    // Two starts before the figure: only the second is played when it arrives.
    view.PlayAnimation({}, nullptr, unit.m_listSkills[1]);
    view.PlayAnimation({}, &target, unit.m_listSkills[0]);
    // Waits for the figure at most 40 frames, so that a missing template fails the check below
    // instead of hanging.
    for (int frame = 0; frame < 40 && view.skeleton() == nullptr; ++frame) {
        render(1);
    }
    ASSERT_NE(view.skeleton(), nullptr);
    EXPECT_EQ(view.skeleton()->currentAnimation(), "attack1");
    EXPECT_EQ(view.m_lastAnimationName, "attack1");
    // The attack is played once and not looped; when it has run out the figure stands again.
    render(30);
    EXPECT_EQ(view.skeleton()->currentAnimation(), "stand");

    // A skill without a record, and one whose controller is unknown, replay the remembered pose.
    view.skeleton()->setAnimation("stand", true);
    view.PlayAnimation({}, &target, unit.m_listSkills[1]);
    EXPECT_EQ(view.skeleton()->currentAnimation(), "attack1");
    view.skeleton()->setAnimation("stand", true);
    EXPECT_NO_THROW(view.PlayAnimation({}, &target, unit.m_listSkills[2]));
    EXPECT_EQ(view.skillController(), nullptr);
    EXPECT_EQ(view.skeleton()->currentAnimation(), "attack1");

    // A named animation is only remembered for the next start.
    view.skeleton()->setAnimation("stand", true);
    // Without a skill there is nothing to play now, so the pose stays and only the remembered name
    // changes.
    view.PlayAnimation("skill0", nullptr, nullptr);
    EXPECT_EQ(view.skeleton()->currentAnimation(), "stand");
    EXPECT_EQ(view.m_lastAnimationName, "skill0");
}

TEST_F(UnitViews, ASkillOfTheSimulationReachesTheControllerFromStartToEnd) {
    start({{.id = 1, .skills = {{.trigger = 6, .stages = {{.delay = 0.1, .effects = "[[1,-1]]"}}}}}},
          {{1, {"puppeteer", {R"({"ctrl":"PuppeterAttackController"})"}}}});
    BattleUnitObject& caster = placeShown(1, 1, 0, 0);
    // A foe at a distance of 1 gives the caster a target for its skill.
    placeShown(2, 1, 1, 0);
    auto& view = viewOf<SoldierController>(caster);
    bool started = false;
    // The battle itself has to start the skill here, so the loop runs the simulation and stops at
    // the first frame that shows a controller.
    for (int frame = 0; frame < 60 && !started; ++frame) {
        run(1);
        started = view.skillController() != nullptr;
    }
    ASSERT_TRUE(started);
    // The controller has hung its puppet under the caster's view, where the next cast can find it.
    EXPECT_NE(caster.m_viewObject->find("jiaren"), nullptr);
    for (int frame = 0; frame < 60 && view.skillController() != nullptr; ++frame) {
        run(1);
    }
    // The soldier's view drops its controller at the skill's end; the puppet stays for the next.
    EXPECT_EQ(view.skillController(), nullptr);
}

TEST_F(UnitViews, DeathsLeaveOnlyTheirBurstsForAMoment) {
    // Unit 3 names a figure that does not exist, so its view never gets one and has to die without
    // it.
    start({{.id = 1}, {.id = 2, .type = 2}, {.id = 3}}, {{2, {"arrowtower"}}, {3, {"nosuchfigure"}}});
    BattleUnitObject& soldier = placeShown(1, 1, 0, 2);
    BattleUnitObject& missing = placeShown(1, 3, 2, 2);
    // The building is placed without waiting, so that it dies while its template is still on the
    // way.
    BattleUnitObject& building = place(2, 2, 0, -3);
    EXPECT_EQ(viewOf(missing).skeleton(), nullptr);

    // A building that dies before its template arrives loses its view at once.
    building.DoDecHp(Fix64(100000), nullptr);
    soldier.DoDecHp(Fix64(100000), nullptr);
    missing.DoDecHp(Fix64(100000), nullptr);
    // A unit dies in its own frame, and the building has its first one yet to come.
    run(2);
    EXPECT_FALSE(building.m_viewController);
    // Three units died, but only one burst is left: a view without a figure makes none.
    EXPECT_EQ(objectsNamed("DieObject"), 1);
    render(30);
    EXPECT_EQ(objectsNamed("DieObject"), 0);
    // In all 70 frames have been rendered, enough for the remaining views to go after their death.
    render(40);
    for (const BattleUnitObject* unit : {&soldier, &missing, &building}) {
        EXPECT_FALSE(unit->m_viewObject) << unit->m_unitBase->m_id;
    }
    // What holds a figure is left only under the two heroes.
    EXPECT_EQ(objectsNamed("Object"), 2);
    EXPECT_EQ(objectsNamed("die"), 0);
}

TEST_F(UnitViews, OnlyShownUnitsFloatTextsAndAChestNeverDoes) {
    start({{.id = 1}, {.id = kChestUnitId, .type = 5}}, {{kChestUnitId, {"cardchest"}}});
    BattleUnitObject& unit = placeShown(1, 1, 0, 0);
    BattleUnitObject& chest = placeShown(0, kChestUnitId, 3, 0);
    UnitController& view = viewOf(unit);
    // Having a figure is not enough: the unit counts as on screen only after its trigger reports
    // it visible.
    EXPECT_FALSE(view.IsUnitInRender());
    ASSERT_NE(view.visibleTrigger(), nullptr);
    view.visibleTrigger()->OnVisible();
    EXPECT_TRUE(view.IsUnitInRender());
    view.HideAnimation();
    // The report is remembered while the buff hides the unit, so it takes effect as soon as
    // ShowAnimation ends the hiding.
    view.visibleTrigger()->OnInvisible();
    EXPECT_TRUE(view.IsUnitInRender()) << "a unit hidden by a buff counts as shown";
    view.ShowAnimation();
    EXPECT_FALSE(view.IsUnitInRender());

    UnitController& chestView = viewOf<TreasureController>(chest);
    EXPECT_NE(chestView.skeleton(), nullptr);
    // A chest has no trigger that could report it visible, so it never counts as on screen and no
    // text floats from it.
    EXPECT_EQ(chestView.visibleTrigger(), nullptr);
    EXPECT_FALSE(chestView.IsUnitInRender());
}

} // namespace
} // namespace kelvarra::test

namespace kelvarra::test {
namespace {

TEST_F(UnitViews, AnArsenalTowerIsPurpleUntilAPlayerTakesItAndFacesTheCameraOnItsHalf) {
    start({{.id = 1, .type = 7}}, {{1, {"arsenal"}}});
    // One tower stands at x = 4 and the other at 0, the middle, so that they fall on different
    // halves of the map.
    auto& right = static_cast<UnitArsenalTower&>(placeShown(0, 1, 4, 0));
    auto& left = static_cast<UnitArsenalTower&>(placeShown(0, 1, 0, 0));
    UnitController& view = viewOf(right);
    ASSERT_NE(view.skeleton(), nullptr);
    EXPECT_EQ(view.skeleton()->skin(), "purple");
    // Nobody owns the tower yet, so its health bar is hidden until a player takes it.
    EXPECT_FALSE(view.View()->find("Canvas/sliderHp")->active());
    EXPECT_TRUE(turnedBy(*view.skeleton(), {-40, 180, 0}));
    // The middle of the map counts as the left half.
    EXPECT_TRUE(turnedBy(*viewOf(left).skeleton(), {40, 0, 0}));

    Player& taker = *GameData::g_troopManager.getTroop(1)->m_listPlayer.front();
    // The current player is set before SetPlayer is called, so that the tower already has its
    // owner when its view changes.
    right.m_currentPlayer = &taker;
    right.SetPlayer(taker);
    EXPECT_EQ(view.skeleton()->skin(), "blue");
    EXPECT_TRUE(view.View()->find("Canvas/sliderHp")->active());
    // A card that the catalogue lacks adds no ghost.
    const std::size_t children = view.object().children().size();
    view.SetCard(12345);
    EXPECT_EQ(view.object().children().size(), children);
}

TEST_F(UnitViews, ABuildingTurnsToItsTargetOnlyWhenItCanReachIt) {
    start({{.id = 1, .type = 2}}, {{1, {"arrowtower"}}});
    BattleUnitObject& tower = placeShown(1, 1, 0, 0);
    render(3);
    UnitController& view = viewOf(tower);
    ASSERT_NE(view.skeleton(), nullptr);
    EXPECT_EQ(view.skeleton()->skin(), "blue");
    tower.m_v3CurrentFaceDirection = FixVector3(-1, 0, 0);
    render(1);
    // The expected side follows the unit's own attack distance: with any reach the figure mirrors
    // to -1, with none it stays at 1.
    EXPECT_EQ(view.skeleton()->scaleX(), tower.m_unitBase->m_unitAtkDistance > 0 ? -1 : 1);
    // A stunned building keeps its pose.
    const std::string pose = view.skeleton()->currentAnimation();
    tower.setStatus(Status::AttackDisabled, 1);
    render(1);
    // A soldier in the same state changes to "yun"; a building must not.
    EXPECT_EQ(view.skeleton()->currentAnimation(), pose);
}

} // namespace
} // namespace kelvarra::test

namespace kelvarra::test {
namespace {

// Holds the arguments of one Show call as copies, so they can be checked after the call has
// returned.
struct Floated {
    std::string templatePath;
    int value;
    glm::vec3 position;
};

// Stands in for the service that draws floating texts and records the calls in their order.
class RecordedTexts : public FloatingTexts {
public:
    void Show(const std::string& templatePath, int value, const glm::vec3& position) override {
        shown.push_back({templatePath, value, position});
    }
    std::vector<Floated> shown;
};

class FloatingFeedback : public ViewArena {
protected:
    // The service goes in through the arena's constructor, so the engine has it before a test
    // places its first unit.
    FloatingFeedback()
        : ViewArena([](engine::Engine& engine) { engine.provide<FloatingTexts>(std::make_shared<RecordedTexts>()); }) {}

    // The engine owns the service and this pointer only borrows it. The base class with the engine
    // is built first, so the lookup finds it, and the cast holds because this fixture provided the
    // object.
    RecordedTexts* m_texts = static_cast<RecordedTexts*>(m_engine.findService<FloatingTexts>());
};

TEST_F(FloatingFeedback, NumbersFloatFromTheHitPointOfShownUnitsOnly) {
    start({{.id = 1}});
    BattleUnitObject& unit = placeShown(1, 1, 1, 2);
    UnitController& view = viewOf(unit);
    view.ShowHurtText(Fix64(2.9F));
    EXPECT_TRUE(m_texts->shown.empty()) << "off screen";

    view.visibleTrigger()->OnVisible();
    // The fraction is cut off, not rounded: 2.9 shows as 2. Only an amount above zero uses
    // FloatText1, while 0 and -40 use the damage template.
    view.ShowHurtText(Fix64(2.9F));
    view.ShowHurtText(Fix64::Zero);
    view.ShowHurtText(Fix64(-40));
    ASSERT_EQ(m_texts->shown.size(), 3U);
    EXPECT_EQ(m_texts->shown[0].templatePath, "Prefabs/FloatText1");
    EXPECT_EQ(m_texts->shown[0].value, 2);
    // The text starts at the view's hit point, not at the unit's own position.
    EXPECT_EQ(m_texts->shown[0].position, view.hitPointObject()->transform().position());
    EXPECT_EQ(m_texts->shown[1].templatePath, "Prefabs/FloatTextDamage");
    EXPECT_EQ(m_texts->shown[2].templatePath, "Prefabs/FloatTextDamage");
    EXPECT_EQ(m_texts->shown[2].value, -40);
}

TEST_F(UnitViews, AHeroStandsOnItsShadowShowsItsStrengthAndFallsWhereItDied) {
    // No units are described because the hero comes with the player.
    start({});
    UnitHero& hero = *GameData::g_troopManager.getTroop(1)->m_listPlayer.front()->m_hero;
    // The hero was not placed with placeShown, so these frames give its figure time to arrive.
    render(30);
    UnitController& view = viewOf(hero);
    ASSERT_NE(view.skeleton(), nullptr);
    hero.m_strength = 35;
    render(1);
    // The bar shows strength as a share of 100: 35 gives 0.35.
    EXPECT_FLOAT_EQ(view.View()->at("Canvas/sliderStrength").component<engine::UiSlider>().value, 0.35F);
    EXPECT_NE(view.View()->at("Shadow").getComponent<engine::SpriteVisual>(), nullptr);
    EXPECT_EQ(view.View()->at("MiniMapBox").transform().localScale(), glm::vec3(1.6F));

    view.OnDie();
    EXPECT_EQ(view.skeleton()->currentAnimation(), "die");
    EXPECT_TRUE(view.object().active()) << "a hero stays in view until the battle removes it";
}

TEST_F(UnitViews, AHitFigurePlaysOnceOnTheUnitOrBesideItAndGoes) {
    start({{.id = 1}});
    BattleUnitObject& unit = placeShown(1, 1, 1, 2);
    UnitController& view = viewOf(unit);
    // The last argument chooses the place: false hangs the figure on the unit, true sets it down
    // beside the unit at the given point. The number before it is the scale.
    view.ShowAnimation("fantan", unit.viewPosition(), "animation", 0.5F, false);
    view.ShowAnimation("copy2", {1.2F, 0, 2.2F}, "die1", 1, true);
    render(20);
    engine::Object* const onUnit = view.object().find("fantan");
    ASSERT_NE(onUnit, nullptr);
    EXPECT_EQ(onUnit->transform().localScale(), glm::vec3(0.5F));
    // On the unit, the figure is sorted by the unit's depth of 2.
    EXPECT_EQ(SkeletonAnimation::on(*onUnit)->sortingOrder(), UnitController::sortingOrderAt(2));
    const engine::Object* const beside = engine::world().find("copy2");
    ASSERT_NE(beside, nullptr);
    // It shares the parent of the unit's view instead of hanging below it, so it keeps its own
    // place in the world.
    EXPECT_EQ(beside->parent(), view.object().parent());
    EXPECT_EQ(beside->transform().position(), glm::vec3(1.2F, 0, 2.2F));
    // Each animation is played once, and its object must be gone when it ends.
    render(60);
    EXPECT_EQ(view.object().find("fantan"), nullptr);
    EXPECT_EQ(engine::world().find("copy2"), nullptr);
}

TEST_F(UnitViews, OneChestStandsOnAShadowAndOpensWhenTaken) {
    // Both chests use the same figure, so the shadow and the scale of 1.1 can come only from the
    // unit's id.
    start({{.id = 4004, .type = 5}, {.id = kChestUnitId, .type = 5}},
          {{4004, {"cardchest"}}, {kChestUnitId, {"cardchest"}}});
    BattleUnitObject& shadowed = placeShown(0, 4004, 0, 0);
    BattleUnitObject& plain = placeShown(0, kChestUnitId, 2, 0);
    EXPECT_NE(viewOf(shadowed).View()->find("shadow"), nullptr);
    EXPECT_EQ(viewOf(shadowed).View()->transform().localScale(), glm::vec3(1.1F));
    EXPECT_EQ(viewOf(plain).View()->find("shadow"), nullptr);
    EXPECT_EQ(viewOf(plain).View()->transform().localScale(), glm::vec3(1));
    viewOf(plain).OnDie();
    // For a chest, being taken is its death, and it opens where other units would fall.
    EXPECT_EQ(viewOf(plain).skeleton()->currentAnimation(), "open");
}

} // namespace
} // namespace kelvarra::test
