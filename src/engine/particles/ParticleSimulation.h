#pragma once

#include "engine/particles/ParticleSettings.h"

#include <glm/mat4x4.hpp>

#include <span>
#include <vector>

namespace kelvarra::engine {

struct Particle {
    /// In the world for a world-space emitter, else in the emitter's unscaled axes.
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0; ///< degrees
    float spin = 0;     ///< degrees a second
};

/// The particles of one emitter in a pool of fixed size, and the cycles that emit them. Nothing is allocated while
/// it runs once `maxParticles` is reached or kept.
class ParticleSimulation {
public:
    /// Begins the first cycle after the delay.
    void play();
    /// Emits no more; what lives lives out, unless `clear`.
    void stop(bool clear = false);
    bool playing() const { return m_playing; }
    /// Not playing and nothing left alive.
    bool done() const { return !m_playing && m_count == 0; }

    /// Moves on by `seconds` (before the simulation speed). `emitterToWorld` places the emitter, and `scale` is the
    /// factor that sizes shape and particles.
    void update(const ParticleSettings& settings, float seconds, const glm::mat4& emitterToWorld, float scale);

    std::span<const Particle> particles() const { return {m_pool.data(), m_count}; }
    /// Cycles begun since `play`.
    int cycles() const { return m_cycles; }

private:
    void emit(const ParticleSettings& settings, int count, const glm::mat4& emitterToWorld, float scale);
    void age(const ParticleSettings& settings, float seconds);

    std::vector<Particle> m_pool;
    std::size_t m_count = 0;
    /// Seconds since `play`, delay included.
    float m_time = 0;
    /// Seconds into the current cycle.
    float m_cycleTime = 0;
    /// Particles owed by the rate, carried between frames.
    float m_owed = 0;
    int m_cycles = 0;
    bool m_playing = false;
    bool m_emitting = false;
};

/// Where a particle is born and which way it leaves, in the emitter's axes: y up, z forward.
void placeOnShape(const ParticleSettings& settings, glm::vec3& position, glm::vec3& direction);

} // namespace kelvarra::engine
