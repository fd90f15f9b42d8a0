/*
 * Checks the poison ring's view: its projector follows the ring's radius, and fumes appear on the
 * ground outside the ring at intervals. The controller reads radius and time from the static
 * GameData, so the tests write those values and then run a frame. A camera looking down at a flat
 * ground lets points of the screen be turned into places for the fumes.
 */
#include "battle/GameData.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/world/World.h"
#include "support/EngineTest.h"
#include "view/Layers.h"
#include "view/effects/PoisonRingController.h"

namespace kelvarra {
namespace {

class PoisonRingTest : public test::EngineTest {
protected:
    PoisonRingTest() {
        engine::Object& camera = engine::Object::create("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setEulerAngles({40, 0, 0});
        camera.transform().setPosition({0, 15, -17});
        camera.addComponent<engine::Camera>().orthographicSize = 4;
        engine::Object& ground = engine::Object::create("ground");
        ground.setLayer(layers::kGround);
        // The box is 1 thick, so with its centre at -0.5 its upper face lies at height 0, where
        // the fumes are expected.
        ground.transform().setPosition({0, -0.5F, 0});
        ground.addComponent<engine::BoxCollider>().size = {200, 1, 200};

        // The template has to be in the assets before the lookup below, which also finds it by a
        // path in lower case.
        engine::assets().add({"Res/Prefabs/Magic/Fumes.object", "{}"});
        m_ring.projTransform = m_projector;
        m_ring.fxs = {engine::assets().find<engine::ObjectTemplate>("res/prefabs/magic/fumes.object")};
    }
    ~PoisonRingTest() override {
        // These values are static and outlive the fixture, so a later test would otherwise start
        // with this ring and time.
        GameData::g_fixPoisonRing = Fix64::Zero;
        GameData::g_fixGameLogicTime = Fix64::Zero;
    }

    // Placed fumes are roots of the world, and a copy made from a template carries "(Clone)" after
    // the template's name.
    static std::size_t fumes() {
        std::size_t count = 0;
        for (const engine::Object* root : engine::world().roots()) {
            count += root->name() == "Fumes(Clone)" ? 1 : 0;
        }
        return count;
    }

    engine::Object& m_ringObject = engine::Object::create("PoisonRing");
    engine::Transform& m_projector = engine::Object::create("Projector", &m_ringObject).transform();
    PoisonRingController& m_ring = m_ringObject.addComponent<PoisonRingController>();
};

TEST_F(PoisonRingTest, TheScreenIsSearchedAtTheCentresOfAThreeByThreeGrid) {
    // Without a device, the interface's reference size of 1920 × 1080.
    ASSERT_EQ(m_ring.m_list.size(), 9U);
    // A cell is 1920 / 3 = 640 wide and 1080 / 3 = 360 high, so the first centre is (320, 180).
    EXPECT_EQ(m_ring.m_list.front(), glm::vec3(320, 180, 0));
    EXPECT_EQ(m_ring.m_list[4], glm::vec3(960, 540, 0));
    EXPECT_EQ(m_ring.m_list.back(), glm::vec3(1600, 900, 0));
}

TEST_F(PoisonRingTest, TheProjectorFollowsTheRadiusAndFumesRiseOutsideTheRingEveryTwoSeconds) {
    GameData::g_fixPoisonRing = 10;
    GameData::g_fixGameLogicTime = Fix64::Zero;
    runFrames(1);
    // Only the x scale follows the radius, as 9.5 for a ring of 10.
    EXPECT_EQ(m_projector.localScale(), glm::vec3(9.5F, 1, 1));
    EXPECT_EQ(fumes(), 0U) << "not yet due";

    // A ring of radius 0 leaves the ground points under the grid outside it.
    GameData::g_fixPoisonRing = Fix64::Zero;
    for (const double now : {0.5, 1.0, 2.1, 2.5}) {
        GameData::g_fixGameLogicTime = Fix64(now);
        runFrames(1);
    }
    EXPECT_EQ(fumes(), 2U);
    // Due times move on in steps of 2 from the last due time, not from the frame that noticed it;
    // counting from 2.1 would give 4.1.
    EXPECT_EQ(m_ring.m_fNext, 4);
    for (const engine::Object* root : engine::world().roots()) {
        if (root->name() == "Fumes(Clone)") {
            EXPECT_GT(glm::length(root->transform().position()), 0);
            EXPECT_NEAR(root->transform().position().y, 0, 1e-3);
        }
    }
    // The frames last a second each while the battle's time stays at 2.5, so old fumes end and no
    // new one falls due.
    runFrames(10, 1);
    EXPECT_EQ(fumes(), 0U) << "each lasts ten seconds";
}

TEST_F(PoisonRingTest, ARingWiderThanTheViewPlacesNothingAndWaitsLonger) {
    // The ground reaches only 100 from its middle along each axis, so no point on it lies outside
    // this ring.
    GameData::g_fixPoisonRing = 500;
    GameData::g_fixGameLogicTime = Fix64(0.5);
    runFrames(1);
    EXPECT_EQ(fumes(), 0U);
    EXPECT_EQ(m_ring.m_fNext, 5);
}

} // namespace
} // namespace kelvarra
