/*
 * Follows a bullet's view from its creation through flight and hit to parking, reuse and removal.
 * `Create` makes or takes over a view for a `BulletObject`, `BulletStart` gives it a skin with a
 * `ProjectileMover`, and `OnEnd` stops the flight, shows a hit if there was a target and parks the
 * view on another layer. The bullet's fields are filled by hand, so no battle runs behind these
 * tests. Flight is advanced with `runSteps`, and what happens per frame with `runFrames`.
 */
#include "app/services/GameConfig.h"
#include "app/services/SimpleLoader.h"
#include "battle/bullets/BulletObject.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/world/World.h"
#include "view/Layers.h"
#include "view/Matchers.h"
#include "view/Units.h"
#include "view/ViewTest.h"
#include "view/bullets/BulletController.h"
#include "view/bullets/HitPoint.h"
#include "view/bullets/LLAttackController.h"
#include "view/bullets/ProjectileMover.h"
#include "view/skeleton/SkeletonAnimation.h"

namespace kelvarra {
namespace {

// Holds one bullet with an arrow for a skin. The maker stands at the origin in troop 1, the target
// at x = 4 in troop 2 with its hit point 1.5 above the ground. Tests change the skin, the aim or
// the distance before they call `Create`.
class BulletViewTest : public test::ViewTest {
protected:
    BulletViewTest() {
        // The spark is listed under the arrow because the arrow's mover names it by path as its
        // hit.
        installManifest({{"res/prefabs/bullets/arrow.object", {"res/prefabs/hits/spark.object"}}});
        installTemplate("Prefabs/bullet", R"({"children": [{"name": "view", "rotation": [0, 30, 0]}]})");
        installTemplate("Prefabs/Hits/spark", R"({"components": {"ParticleEmitter": {"duration": 0.3, "burst": 3}}})");
        installTemplate("Prefabs/Bullets/arrow", R"({"components": {
            "ProjectileMover": {"speed": 10, "hit": "Res/Prefabs/Hits/spark.object"},
            "RigidBody": {"gravity": false, "kinematic": true, "speculative": true},
            "SphereCollider": {"radius": 0.05, "trigger": true}}})");
        m_skin.m_skin = "arrow";
        m_skin.m_offset = {0.5F, 1};
        m_maker.m_v3CurrentFaceDirection = FixVector3(glm::vec3(1, 0, 0));
        aim(m_maker, m_target);
    }

    // Fills in what a launch would leave in the bullet. The direction is taken last, when the
    // bullet's own position and its target point are in place. Called with the two units swapped,
    // it gives a shot from troop 2 that flies to the left.
    void aim(BattleUnitObject& maker, BattleUnitObject& target) {
        m_bullet.m_maker = &maker;
        m_bullet.m_bulletSkin = &m_skin;
        m_bullet.m_fixv3LogicPosition = maker.m_fixv3LogicPosition;
        m_bullet.m_target =
            TargetObject(&target, FixVector3::Distance(maker.m_fixv3LogicPosition, target.m_fixv3LogicPosition));
        m_bullet.m_targetPosition = target.m_fixv3LogicPosition;
        m_bullet.m_fixDirection = m_bullet.directionTo(m_bullet.m_targetPosition);
    }

    // Measured to the target's hit point, not to its feet, since that is where the skin is meant
    // to arrive.
    float skinToTarget(const BulletController& view) const {
        return glm::length(view.projectileParticle->transform().position() - hitPointOf(m_target)->position());
    }

    test::Units m_units;
    BattleUnitObject& m_maker = m_units.unit(1, 0, 0);
    BattleUnitObject& m_target = m_units.unit(2, 4, 0, 1.5F);
    BulletSkin m_skin;
    BulletObject m_bullet;
};

TEST_F(BulletViewTest, TheSkinFliesToTheTargetsAnchorAndShowsItsHitThere) {
    BulletController* const view = BulletController::Create("Prefabs/bullet", m_bullet, nullptr);
    ASSERT_NE(view, nullptr);
    // The skin's offset, scaled with the maker by 1.1, on the side that the maker faces.
    EXPECT_NEAR(view->transform().position().x, 0.55F, 1e-5);
    EXPECT_NEAR(view->transform().position().y, 1.1F, 1e-5);

    view->BulletStart();
    ASSERT_TRUE(view->projectileParticle);
    EXPECT_EQ(view->projectileParticle->name(), "bullet");
    EXPECT_EQ(view->projectileParticle->parent()->name(), "view");
    EXPECT_EQ(view->projectileParticle->layer(), layers::kUnits);
    EXPECT_EQ(view->m_mover->Target(), hitPointOf(m_target));

    // The way from the view's start at (0.55, 1.1, 0) to the hit point at (4, 1.5, 0) is about
    // 3.47, so a flight of 2 units ends short of the target and the loss of distance shows the
    // full speed.
    const float before = skinToTarget(*view);
    runSteps(10);
    EXPECT_NEAR(skinToTarget(*view), before - 2, 0.05F) << "10 units a second for 0.2 s";

    // The hit appears on the target's hit point although the skin has not got there yet: the end
    // of the flight is decided by the caller, not by the skin's position.
    view->OnEnd(&m_target);
    const engine::Object* const hit = view->m_mover->m_hitInstance.get();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->transform().position(), glm::vec3(4, 1.5F, 0));
    EXPECT_EQ(hit->transform().localScale(), glm::vec3(0.5F));
    EXPECT_FALSE(view->m_mover->m_bFly);
    EXPECT_EQ(view->object().layer(), layers::kParked);
    EXPECT_TRUE(hit->component<engine::ParticleEmitter>().playing());
    // Four frames of 0.1 s outlast the spark's duration of 0.3 s.
    runFrames(4, 0.1F);
    EXPECT_EQ(hit->transform().position(), GameConfig::InvalidPosition) << "parked once its sparks have played";

    // Handles are kept because they can still be asked after the objects are gone, when they test
    // as false. A plain pointer would dangle here.
    const engine::Handle<engine::Object> bulletObject = view->object();
    const engine::Handle<engine::Object> hitObject = view->m_mover->m_hitInstance;
    view->Remove();
    runFrames(1);
    EXPECT_FALSE(bulletObject);
    EXPECT_FALSE(hitObject);
}

TEST_F(BulletViewTest, ALaterFlightReusesTheViewAndItsSkin) {
    BulletController* const view = BulletController::Create("Prefabs/bullet", m_bullet, nullptr);
    view->BulletStart();
    view->OnEnd(&m_target);
    const engine::Object* const skin = view->projectileParticle.get();

    // An ended view passed as the third argument is taken over rather than replaced, and the same
    // pointer comes back. The start that follows has to undo what `OnEnd` did: the layer returns
    // and the mover flies again, with the skin object kept.
    EXPECT_EQ(BulletController::Create("Prefabs/bullet", m_bullet, view), view);
    view->BulletStart();
    EXPECT_EQ(view->projectileParticle.get(), skin);
    EXPECT_EQ(view->object().layer(), layers::kUnits);
    EXPECT_TRUE(view->m_mover->m_bFly);
}

TEST_F(BulletViewTest, ABulletIsLocalOnlyForAMakerInTroopOne) {
    BulletController* const view = BulletController::Create("Prefabs/bullet", m_bullet, nullptr);
    EXPECT_TRUE(view->IsLocal());
    aim(m_target, m_maker);
    // The view of the first shot is handed in again, so its side must be read anew from the bullet
    // and not remembered from its first use.
    BulletController::Create("Prefabs/bullet", m_bullet, view);
    EXPECT_FALSE(view->IsLocal());
    // Facing left, the offset goes to the other side.
    EXPECT_NEAR(view->transform().position().x, 4 - 0.55F, 1e-5);
}

TEST_F(BulletViewTest, AFigureInsideTheSkinWearsTheColourOfTheMakersSide) {
    installSkeleton("Animation/Bullets/orb/", "orb", R"({"blue": {}, "red": {}})", R"({"fly": {"duration": 1}})");
    installTemplate("Prefabs/Bullets/orb", R"({"components": {"AnimationSkinChange": {},
        "AnimationReload": {"Path": "Animation/Bullets/orb/", "FileName": "orb", "Animation": "fly", "Script": "&."}}})");
    m_skin.m_skin = "orb";
    // Each call makes a view of its own, so the second colour cannot be left over from the first
    // flight. The aim is read when the lambda is called, which is why the swap between the two
    // calls counts.
    const auto skinOfFlight = [this] {
        BulletController* const view = BulletController::Create("Prefabs/bullet", m_bullet, nullptr);
        view->BulletStart();
        runFrames(1);
        // The orb's template has no child of this name: the figure is built while the skin comes
        // to life, and is looked up after a frame has run.
        const auto& figure = view->object().at("view/bullet/Animation").component<SkeletonAnimation>();
        EXPECT_EQ(figure.currentAnimation(), "fly");
        return figure.skin();
    };
    EXPECT_EQ(skinOfFlight(), "blue");
    // The unit of troop 2 is now the maker, and its colour is red.
    aim(m_target, m_maker);
    EXPECT_EQ(skinOfFlight(), "red");
}

TEST_F(BulletViewTest, AFallingProjectileEndsWhereItReachesTheGround) {
    // The arrow is created straight from its template, without a `BulletController`, so its mover
    // has no target to put the hit on.
    engine::Object* const rock = SimpleLoader::InstantiateObject("Prefabs/Bullets/arrow");
    rock->transform().setPosition({2, 0.5F, 1});
    auto& falling = engine::Object::create("ST_Attack").addComponent<LLAttackController>();
    falling.go = rock;
    runFrames(1);
    EXPECT_FALSE(rock->component<ProjectileMover>().m_hitInstance);

    // The ground is at height 0: at 0.5 the projectile was left alone, at -0.1 it counts as
    // landed. The hit keeps that slightly sunken position and is not lifted to the ground.
    rock->transform().setPosition({2, -0.1F, 1});
    runFrames(1);
    const engine::Object* const hit = rock->component<ProjectileMover>().m_hitInstance.get();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->transform().position(), glm::vec3(2, -0.1F, 1)) << "without a target, where it stands";
    EXPECT_FALSE(falling.go);
}

TEST_F(BulletViewTest, ALobIsScaledToItsTargetsDistanceAndLandsOnItsAnchor) {
    installTemplate("Prefabs/Bullets/lob", R"({"components": {
        "ProjectileMover": {"UseCurve": true, "hit": "Res/Prefabs/Hits/spark.object"},
        "RigidBody": {"gravity": false, "kinematic": true}}})");
    installManifest({{"res/prefabs/bullets/lob.object", {"res/prefabs/hits/spark.object"}}});
    m_skin.m_skin = "lob";
    // The units really stand 4 apart. The stored distance is changed so that the scale comes out
    // near one half, which also shows that it is read from the bullet and not measured.
    m_bullet.m_target.m_distance = Fix64(3.2);
    BulletController* const view = BulletController::Create("Prefabs/bullet", m_bullet, nullptr);
    view->BulletStart();
    const ProjectileMover& mover = *view->m_mover;
    // The distance is fixed point, so the scale is near a half, not exactly.
    EXPECT_NEAR(mover.height1, 3, 1e-3);
    // At a scale of one half, the height of 3 comes from 6 and the gravity of -4.9 from -9.8.
    // Scaling both alike keeps the shape of the curve.
    EXPECT_NEAR(mover.gravity1, -4.9F, 1e-3);
    ASSERT_TRUE(mover.path);
    // The cast drops a part of a step, so the spare five steps both complete the flight and run
    // past its end. The skin has to stay on the end point and not fly on.
    runSteps(static_cast<int>(mover.path->totalTime() / 0.02F) + 5);
    EXPECT_LT(skinToTarget(*view), 1e-4) << "resting on the end of the parabola";
}

TEST_F(BulletViewTest, ALineBulletsViewIsMovedByTheSimulationAndEndsWithoutAHitWhenItMisses) {
    m_bullet.m_target = TargetObject();
    // The constructor aimed along x. Turning the direction to z shows that, without a target, the
    // view faces where the bullet flies.
    m_bullet.m_fixDirection = FixVector3(glm::vec3(0, 0, 1));
    BulletController* const view = BulletController::Create("Prefabs/bullet", m_bullet, nullptr);
    view->m_fMoverSpeed = 0;
    view->BulletStart();
    EXPECT_EQ(view->m_mover->speed, 10) << "the skin keeps its own speed";
    EXPECT_THAT(view->transform().forward(), test::IsNear(glm::vec3(0, 0, 1)));

    // The simulation draws its bullet where it has flown.
    view->viewObject().transform().setPosition({0.55F, 1.1F, 2});
    // The skin must get beyond z = 2, so it has gone along with the moved object and flown on from
    // there. How far is left open.
    runSteps(5);
    EXPECT_GT(view->projectileParticle->transform().position().z, 2);
    // A null target stands for a miss: the view is parked as after a hit, but no hit object is
    // made.
    view->OnEnd(nullptr);
    EXPECT_FALSE(view->m_mover->m_hitInstance) << "a miss shows no hit";
    EXPECT_EQ(view->object().layer(), layers::kParked);
}

TEST_F(BulletViewTest, ABulletWithoutATemplateHasNoView) {
    // Callers have to expect null from `Create` and check it before starting the bullet.
    EXPECT_EQ(BulletController::Create("Prefabs/missing", m_bullet, nullptr), nullptr);
}

} // namespace
} // namespace kelvarra
