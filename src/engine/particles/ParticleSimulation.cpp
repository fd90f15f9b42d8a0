/*
 * Moves one emitter's particles through their lives in a packed pool, where the first m_count
 * entries are alive and the rest are spare. An update fits the pool to the settings, ages the
 * living, and then runs the clock: a burst opens each cycle and the rate adds to it until the
 * cycle ends. Ageing runs even after a stop, so that the remaining particles live out. Because it
 * comes before emitting, a newborn is first moved by the next update.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/core/Random.h"

#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {
namespace {

/// More cycles than this in one update only happen for a cycle of no length.
constexpr int kMostCyclesPerUpdate = 16;
/// Seconds.
constexpr float kShortestCycle = 0.01F;

glm::vec3 anyDirection() {
    const float z = random::between(-1, 1);
    const float angle = random::between(0, glm::two_pi<float>());
    const float across = std::sqrt(std::max(0.0F, 1 - z * z));
    return {across * std::cos(angle), across * std::sin(angle), z};
}

/// A point of the unit disc, uniform over its area, and the direction from the centre to it.
glm::vec2 pointOfDisc(float& distance) {
    const float angle = random::between(0, glm::two_pi<float>());
    // Without the root, points would crowd the centre: a draw of 0.25 gives 0.5, as a quarter of
    // the area lies within half the radius.
    distance = std::sqrt(random::between(0, 1));
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

float FloatRange::draw() const {
    return least == most ? least : random::between(least, most);
}

void placeOnShape(const ParticleSettings& settings, glm::vec3& position, glm::vec3& direction) {
    const float radius = settings.shapeRadius;
    float distance = 0;
    switch (settings.shape) {
    case EmitterShape::Point:
        direction = anyDirection();
        position = glm::vec3(0);
        return;
    case EmitterShape::Sphere:
    case EmitterShape::Dome:
        direction = anyDirection();
        if (settings.shape == EmitterShape::Dome) {
            direction.y = std::abs(direction.y);
        }
        // The cube root does the same for volume: a draw of 0.125 gives half the radius, which
        // holds an eighth of the ball.
        position = direction * (radius * std::cbrt(random::between(0, 1)));
        return;
    case EmitterShape::Disc:
    case EmitterShape::Ring:
    case EmitterShape::Column: {
        const glm::vec2 outward = pointOfDisc(distance);
        if (settings.shape == EmitterShape::Ring) {
            distance = 1;
        }
        position = glm::vec3(outward.x, 0, outward.y) * (radius * distance);
        direction = settings.shape == EmitterShape::Column ? glm::vec3(0, 1, 0) : glm::vec3(outward.x, 0, outward.y);
        return;
    }
    case EmitterShape::Cone: {
        // With a radius, the tilt follows the distance: a cone angle of 20 at distance 0.5 gives
        // 10 degrees. With none, all are born at the apex, and a draw of its own spreads them.
        const glm::vec2 outward = pointOfDisc(distance);
        // Farther from the axis, nearer the cone's edge, so that the spray widens as from one apex.
        const float tilt =
            glm::radians(settings.coneAngle) * (radius > 0 ? distance : std::sqrt(random::between(0, 1)));
        position = glm::vec3(outward.x, outward.y, 0) * (radius * distance);
        direction = {std::sin(tilt) * outward.x, std::sin(tilt) * outward.y, std::cos(tilt)};
        return;
    }
    }
}

void ParticleSimulation::play() {
    m_playing = true;
    m_emitting = false;
    m_time = 0;
    m_cycleTime = 0;
    m_owed = 0;
    m_cycles = 0;
}

void ParticleSimulation::stop(bool clear) {
    m_playing = false;
    m_emitting = false;
    if (clear) {
        m_count = 0;
    }
}

void ParticleSimulation::update(const ParticleSettings& settings, float seconds, const glm::mat4& emitterToWorld,
                                float scale) {
    const auto most = static_cast<std::size_t>(std::max(0, settings.maxParticles));
    if (m_pool.size() != most) {
        m_pool.resize(most);
        // Shrinking the pool cuts off its end, so the count must follow or it would reach past the
        // vector.
        m_count = std::min(m_count, most);
    }
    const float step = seconds * settings.simulationSpeed;
    age(settings, step);
    if (!m_playing) {
        return;
    }
    m_time += step;
    if (m_time < settings.delay) {
        return;
    }
    float left = step;
    // A cycle of no length would begin again and again within one frame.
    const float duration = std::max(settings.duration, kShortestCycle);
    if (!m_emitting) {
        m_emitting = true;
        m_cycles = 1;
        // Only the time past the delay belongs to the cycle: with a delay of 0.5 and steps of 0.3,
        // the second step leaves 0.1.
        left = m_time - settings.delay;
        emit(settings, settings.burst, emitterToWorld, scale);
    }
    for (int cycles = 0; left > 0 && cycles < kMostCyclesPerUpdate; ++cycles) {
        const float within = std::min(left, duration - m_cycleTime);
        m_owed += settings.rate * std::max(within, 0.0F);
        // Whole particles are emitted and the fraction waits: ten a second at 0.016 seconds a step
        // adds 0.16, so the seventh step emits one and keeps 0.12.
        const auto owed = static_cast<int>(m_owed);
        m_owed -= static_cast<float>(owed);
        emit(settings, owed, emitterToWorld, scale);
        m_cycleTime += within;
        left -= within;
        if (m_cycleTime < duration) {
            break;
        }
        if (!settings.loop) {
            stop();
            return;
        }
        m_cycleTime = 0;
        ++m_cycles;
        emit(settings, settings.burst, emitterToWorld, scale);
    }
}

void ParticleSimulation::age(const ParticleSettings& settings, float seconds) {
    // Drag 2 over 0.1 seconds keeps 0.8 of the velocity; over 1 second it would give -1 and
    // reverse it, so it stops at 0.
    const float kept = std::max(0.0F, 1 - settings.drag * seconds);
    for (std::size_t i = 0; i < m_count;) {
        Particle& particle = m_pool[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // The last living particle fills the gap, so i stays put to age that one too. The
            // pool's order is not kept.
            particle = m_pool[--m_count];
            continue;
        }
        particle.velocity.y -= settings.gravity * seconds;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        ++i;
    }
}

void ParticleSimulation::emit(const ParticleSettings& settings, int count, const glm::mat4& emitterToWorld,
                              float scale) {
    const glm::mat3 turn(emitterToWorld);
    // Births that find the pool full are lost and not made up later, since update has already
    // taken the rate's share off m_owed.
    for (int i = 0; i < count && m_count < m_pool.size(); ++i) {
        Particle& particle = m_pool[m_count++];
        glm::vec3 position;
        glm::vec3 direction;
        placeOnShape(settings, position, direction);
        glm::vec3 velocity = (direction * settings.startSpeed.draw() + settings.velocity) * scale;
        position *= scale;
        if (settings.worldSpace) {
            position = glm::vec3(emitterToWorld * glm::vec4(position, 1));
            velocity = turn * velocity;
        }
        particle = {position,
                    velocity,
                    0,
                    std::max(settings.lifetime.draw(), 1e-3F),
                    settings.startSize.draw() * scale,
                    settings.startRotation.draw(),
                    settings.spin.draw()};
    }
}

} // namespace kelvarra::engine
