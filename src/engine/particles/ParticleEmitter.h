#pragma once

#include "engine/particles/ParticleSimulation.h"
#include "engine/render/Visual.h"

#include <vector>

namespace kelvarra::engine {

/// A visual of many small pictures, born in cycles and moving on their own. Its settings are its fields.
class ParticleEmitter final : public Visual, public ParticleSettings {
public:
    /// Plays this emitter and those below it, from the start.
    void play();
    /// Stops this emitter and those below it from emitting; with `clear`, their particles vanish too.
    void stop(bool clear = false);
    bool playing() const { return m_simulation.playing(); }
    std::size_t particleCount() const { return m_simulation.particles().size(); }
    const ParticleSimulation& simulation() const { return m_simulation; }

    /// Moves the particles on by `seconds` of scaled time; the engine calls it in the animation phase.
    void advance(float seconds);

    void draw(RenderContext& context) override;
    /// Around the live particles; the emitter's own place while it has none, so that it is seen only where it is.
    std::optional<Bounds> bounds() const override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The emitter's place without its scale, and the factor that its scaling setting takes.
    glm::mat4 placement(float& scale) const;

    ParticleSimulation m_simulation;
    bool m_playedOnce = false;
    /// Reused from frame to frame.
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

/// Declares the emitter, its enumerations and its ranges.
void declareParticleTypes();

} // namespace kelvarra::engine
