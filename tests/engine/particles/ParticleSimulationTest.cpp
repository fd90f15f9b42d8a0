/*
 * Checks the particle simulation by itself, without an engine, a world or drawing. Settings go
 * into each update() together with a time step, a place and a scale, so the simulation is driven
 * entirely from here once play() has been called. run() continues from where the last call
 * stopped, so the times within a test add up.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/core/Random.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>
#include <gmock/gmock.h>

namespace kelvarra::engine {
namespace {

/// A frame of 1/64 s, which sums without rounding.
constexpr float kFrame = 1.0F / 64;

class ParticleSimulationTest : public testing::Test {
protected:
    ParticleSimulationTest() { random::seed(7); }

    /// Runs `seconds` in frames and returns the particles alive at the end.
    std::size_t run(float seconds, const glm::mat4& place = glm::mat4(1), float scale = 1) {
        // Counts whole frames, so 0.5 s is 32 updates. The small margin keeps a rounding error in
        // `seconds` from adding one more.
        for (float time = 0; time < seconds - 1e-6F; time += kFrame) {
            m_simulation.update(m_settings, kFrame, place, scale);
        }
        return m_simulation.particles().size();
    }

    ParticleSettings m_settings;
    ParticleSimulation m_simulation;
};

TEST_F(ParticleSimulationTest, ABurstStartsEachCycle) {
    m_settings.burst = 5;
    m_settings.loop = true;
    m_settings.lifetime = 0.5F;
    m_simulation.play();
    EXPECT_EQ(run(kFrame), 5U);
    EXPECT_EQ(run(0.5F), 0U);
    // 1 + 32 + 32 = 65 frames, one more than the 64 that fill the first cycle.
    EXPECT_EQ(run(0.5F), 5U); // the second cycle began at 1 s
    EXPECT_EQ(m_simulation.cycles(), 2);
    EXPECT_TRUE(m_simulation.playing());
}

TEST_F(ParticleSimulationTest, TheRateEmitsItsCountOverACycleAndThenStops) {
    m_settings.rate = 20;
    m_settings.lifetime = 10;
    m_simulation.play();
    EXPECT_EQ(run(0.5F), 10U);
    EXPECT_EQ(run(0.5F), 20U);
    EXPECT_FALSE(m_simulation.playing());
    EXPECT_EQ(run(2), 20U);
    // Playing ends with the cycle, when nothing new is emitted; done() also waits for the last
    // particle to die.
    EXPECT_FALSE(m_simulation.done());
    run(10);
    EXPECT_TRUE(m_simulation.done());
}

TEST_F(ParticleSimulationTest, DelayAndSimulationSpeedShiftTheCycle) {
    m_settings.burst = 3;
    m_settings.delay = 0.5F;
    m_settings.simulationSpeed = 2;
    m_settings.lifetime = 100;
    m_simulation.play();
    // 15 frames at double speed make about 0.47 s, and the 16th reaches the delay of 0.5 s.
    EXPECT_EQ(run(0.25F - kFrame), 0U); // half a second of simulation is 0.25 s
    EXPECT_EQ(run(kFrame), 3U);
    run(0.5F); // the cycle of 1 s ends after another 0.5 s
    EXPECT_FALSE(m_simulation.playing());
}

TEST_F(ParticleSimulationTest, ThePoolHoldsAtMostMaxParticlesWithoutGrowing) {
    m_settings.burst = 1000;
    m_settings.rate = 1000;
    m_settings.maxParticles = 50;
    m_settings.loop = true;
    m_settings.lifetime = FloatRange(0.1F, 0.3F);
    m_simulation.play();
    EXPECT_EQ(run(kFrame), 50U);
    // An unchanged address over the next 200 frames, about 3 s, shows that the storage is not
    // allocated anew while short-lived particles die and are replaced.
    const Particle* const pool = m_simulation.particles().data();
    for (int frame = 0; frame < 200; ++frame) {
        EXPECT_LE(run(kFrame), 50U);
        EXPECT_EQ(m_simulation.particles().data(), pool);
    }
    // `true` drops the living particles as well, so the simulation is done at once.
    m_simulation.stop(true);
    EXPECT_TRUE(m_simulation.done());
}

TEST_F(ParticleSimulationTest, ShapesPlaceAndAimTheirParticles) {
    struct Case {
        EmitterShape shape;
        std::function<bool(glm::vec3 position, glm::vec3 direction)> holds;
    };
    const Case cases[] = {
        {EmitterShape::Point,
         [](auto p, auto d) { return glm::length(p) == 0 && std::abs(glm::length(d) - 1) < 1e-4; }},
        {EmitterShape::Sphere, [](auto p, auto) { return glm::length(p) <= 2 + 1e-4; }},
        {EmitterShape::Dome, [](auto p, auto d) { return d.y >= 0 && p.y >= 0; }},
        {EmitterShape::Disc, [](auto p, auto d) { return p.y == 0 && d.y == 0 && glm::length(p) <= 2 + 1e-4; }},
        {EmitterShape::Ring, [](auto p, auto) { return p.y == 0 && std::abs(glm::length(p) - 2) < 1e-4; }},
        {EmitterShape::Column, [](auto p, auto d) { return p.y == 0 && d == glm::vec3(0, 1, 0); }},
        {EmitterShape::Cone, [](auto p, auto d) { return p.z == 0 && glm::degrees(std::acos(d.z)) <= 30 + 1e-3; }},
    };
    m_settings.shapeRadius = 2;
    m_settings.coneAngle = 30;
    // Places and directions are random, so 200 are drawn for each shape. The cone's 30 degrees are
    // measured from its axis to its side, not from side to side.
    for (const Case& test : cases) {
        m_settings.shape = test.shape;
        for (int i = 0; i < 200; ++i) {
            glm::vec3 position;
            glm::vec3 direction;
            placeOnShape(m_settings, position, direction);
            ASSERT_TRUE(test.holds(position, direction)) << static_cast<int>(test.shape) << " at " << i;
        }
    }
}

TEST_F(ParticleSimulationTest, GravityPullsDownAndDragSlows) {
    m_settings.burst = 1;
    m_settings.lifetime = 100;
    m_settings.gravity = 10;
    m_simulation.play();
    run(1);
    // Half of 10 × 1², with room for the error of moving in steps and for the frame in which the
    // particle is born.
    EXPECT_NEAR(m_simulation.particles()[0].position.y, -5, 0.2F);

    ParticleSimulation slowed;
    m_settings.gravity = 0;
    m_settings.drag = 1;
    m_settings.velocity = {4, 0, 0};
    slowed.play();
    // This frame emits the particle. The 64 after it are the 1 s of slowing, from 4 to 4 / e ≈
    // 1.47.
    slowed.update(m_settings, kFrame, glm::mat4(1), 1);
    for (int frame = 0; frame < 64; ++frame) {
        slowed.update(m_settings, kFrame, glm::mat4(1), 1);
    }
    EXPECT_NEAR(slowed.particles()[0].velocity.x, 4 * std::exp(-1.0F), 0.05F);
}

TEST_F(ParticleSimulationTest, WorldSpaceParticlesAreBornWhereTheEmitterIsAndScaleWithIt) {
    m_settings.burst = 1;
    m_settings.velocity = {0, 0, 1};
    m_settings.startSize = 0.5F;
    m_settings.worldSpace = true;
    // The matrix turns and moves but does not scale. The scale of 2 is passed to run() separately
    // and doubles the speed from 1 to 2 and the size from 0.5 to 1.
    const glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1), {5, 0, 0}), glm::radians(90.0F), {0, 1, 0});
    m_simulation.play();
    run(2 * kFrame, place, 2); // born in the first frame, moved in the second
    const Particle& particle = m_simulation.particles()[0];
    EXPECT_NEAR(particle.position.x, 5 + 2 * kFrame, 1e-4); // forward turned to +x, at twice the speed
    EXPECT_NEAR(particle.velocity.x, 2, 1e-4);
    EXPECT_FLOAT_EQ(particle.size, 1);
}

} // namespace
} // namespace kelvarra::engine
