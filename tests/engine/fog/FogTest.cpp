/*
 * Checks the fog from its grid up to the objects it hides. FogGrid is tested alone, as a table of
 * visibilities that can be turned into an image. The fixture then sets up one FogOfWar for team 1,
 * whose revealers open it, while hiders switch the visuals below them off and on. Sight is
 * refreshed at intervals and not in each frame, so the tests change something and then wait().
 */
#include "engine/fog/Fog.h"

#include "engine/world/Object.h"
#include "support/EngineTest.h"

namespace kelvarra::engine {
namespace {

/// A visual that draws nothing, for hiding.
class Mark final : public Visual {
public:
    void draw(RenderContext& /*context*/) override {}
};

TEST(FogGridTest, RevealsCirclesThatFadeTowardTheirRim) {
    FogGrid grid;
    grid.reset({0, 0}, {20, 10});
    // Cells are half a unit wide, so 20 by 10 units around the origin give 40 by 20.
    EXPECT_EQ(grid.cells(), glm::ivec2(40, 20));
    grid.reveal({-5, 0}, 4, 0.5F);
    EXPECT_EQ(grid.visibility({-5, 0}), 1);
    EXPECT_EQ(grid.visibility({-3.3F, 0}), 1);           // within half the radius
    // A distance of 3 is halfway through the fade from 2 to 4. The accepted 0.1 to 0.4 shuts out
    // the 0.5 of a straight fade.
    EXPECT_NEAR(grid.visibility({-2, 0}), 0.25F, 0.15F); // three quarters out
    EXPECT_EQ(grid.visibility({0, 0}), 0);
    EXPECT_EQ(grid.visibility({-30, 0}), 0); // outside the rectangle

    const Image image = grid.image({0.5F, 0, 0, 0.8F});
    ASSERT_EQ(image.width, 40);
    const auto alphaAt = [&](int column, int row) { return image.rgba[(row * image.width + column) * 4 + 3]; };
    // Column 10 starts at -10 + 10 × 0.5 = -5 and row 10 at 0, which is the centre of the circle.
    EXPECT_EQ(alphaAt(10, 10), 0);  // the clear middle of the circle
    EXPECT_EQ(alphaAt(39, 0), 204); // fog at 0.8
    EXPECT_EQ(image.rgba[0], 128);

    // Half-unit cells would come to 2000 a side, so the count is held at kMostCells on both axes.
    grid.reset({0, 0}, {1000, 1000});
    EXPECT_EQ(grid.cells(), glm::ivec2(FogGrid::kMostCells));
}

class FogTest : public test::EngineTest {
protected:
    FogTest() {
        FogOfWar& fog = Object::create("camera").addComponent<FogOfWar>();
        fog.team = 1;
        fog.size = {40, 40};
    }

    /// An object of `team` with a revealer, and a hider that asks the fog of team 1.
    Object& unit(const std::string& name, int team, const glm::vec3& at) {
        Object& object = Object::create(name);
        object.transform().setPosition(at);
        FogRevealer& eyes = object.addComponent<FogRevealer>();
        eyes.team = team;
        eyes.radius = 4;
        // Set to 1 whatever the unit's own team, because it says whose sight decides. An enemy
        // therefore stays hidden although its own revealer stands on the spot.
        object.addComponent<FogHider>().team = 1;
        Object::create("body", &object).addComponent<Mark>();
        return object;
    }

    static bool shown(const Object& object) {
        return object.getComponentInChildren<Mark>(Search::InactiveToo)->enabled();
    }

    /// A quarter of a second, which is past the next refresh.
    void wait() { runFrames(16, 1.0F / 64); }
};

TEST_F(FogTest, OtherTeamsHideInTheFogAndShowInSight) {
    Object& friendly = unit("friendly", 1, {0, 0, 0});
    Object& enemy = unit("enemy", 2, {10, 0, 0});
    wait();
    EXPECT_TRUE(shown(friendly));
    EXPECT_FALSE(shown(enemy));
    EXPECT_TRUE(enemy.component<FogHider>().hidden());

    enemy.transform().setPosition({3, 0, 0});
    runFrames(1, 1.0F / 64);
    EXPECT_FALSE(shown(enemy)); // not every frame
    wait();
    EXPECT_TRUE(shown(enemy));
}

TEST_F(FogTest, WhatAppearsInTheFogIsHiddenAtOnce) {
    unit("friendly", 1, {0, 0, 0});
    wait();
    Object& newcomer = Object::create("newcomer");
    newcomer.transform().setPosition({12, 0, 0});
    Object::create("body", &newcomer).addComponent<Mark>();
    newcomer.addComponent<FogHider>().team = 1;
    runFrames(1, 1.0F / 64); // well before the next refresh
    EXPECT_FALSE(shown(newcomer));
}

TEST_F(FogTest, ForceHideHidesEvenInSightAndShowingRestoresOnlyWhatItHid) {
    Object& friendly = unit("friendly", 1, {0, 0, 0});
    // Off before the hider acts. Switching everything below back on would show this one too, so
    // the hider has to remember which visuals it hid itself.
    Mark& switchedOff = Object::create("off", &friendly).addComponent<Mark>();
    switchedOff.setEnabled(false);
    friendly.component<FogHider>().forceHide = true;
    wait();
    EXPECT_FALSE(shown(friendly));
    friendly.component<FogHider>().forceHide = false;
    wait();
    EXPECT_TRUE(shown(friendly));
    EXPECT_FALSE(switchedOff.enabled());
}

TEST_F(FogTest, ARevealerThatLeavesTakesItsSightAlong) {
    Object& friendly = unit("friendly", 1, {0, 0, 0});
    Object& enemy = unit("enemy", 2, {2, 0, 0});
    wait();
    EXPECT_TRUE(shown(enemy));
    // The enemy's revealer remains, but it belongs to team 2 and opens nothing for team 1.
    friendly.destroy();
    wait();
    EXPECT_FALSE(shown(enemy));
}

} // namespace
} // namespace kelvarra::engine
