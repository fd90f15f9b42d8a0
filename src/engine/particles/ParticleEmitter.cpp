/*
 * Ties an emitter to the engine's frame: it joins a shared runner when created, the runner moves
 * its simulation on in the animation phase, and drawing turns the live particles into quads. The
 * simulation multiplies the emitter's single scale factor into positions, speeds and sizes at
 * birth, so drawing and bounds must not apply it to a particle again. Both work out a particle's
 * centre and size by the same formulas, and a change to one needs the same change in the other.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Pictures.h"
#include "engine/world/Object.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {
namespace {

/// Moves every running emitter on, in the animation phase.
class ParticleRunner {
public:
    // The handler holds this runner by address, so the runner must neither move nor go away while
    // the engine can still call it.
    explicit ParticleRunner(Engine& engine) {
        engine.on(Phase::Animation, [this, &engine] {
            const float seconds = engine.time().delta();
            // An emitter that finishes destroys its object at the end of the frame, so the list holds still. One
            // switched off, as fog does, goes on; one on an inactive object waits.
            for (std::size_t i = 0; i < m_emitters.size(); ++i) {
                ParticleEmitter* const emitter = m_emitters[i];
                if (emitter->object().activeInHierarchy()) {
                    log::guarded([&] { emitter->advance(seconds); });
                }
            }
        });
    }

    void add(ParticleEmitter* emitter) { m_emitters.push_back(emitter); }
    // Later entries move down one place, so a removal during the walk above could make it pass
    // over an emitter.
    void remove(ParticleEmitter* emitter) { std::erase(m_emitters, emitter); }

private:
    std::vector<ParticleEmitter*> m_emitters;
};

/// The picture of an emitter that names none: a white dot that fades to its rim.
class SoftDot {
public:
    static constexpr int kSize = 32;

    const Picture* picture(Pictures& pictures) {
        // Builds the dot on first use and again when a different Pictures object asks, since the
        // kept pointer came from the earlier one.
        if (m_pictures != &pictures) {
            Image image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255)};
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const float dx = (static_cast<float>(x) + 0.5F) / kSize * 2 - 1;
                    const float dy = (static_cast<float>(y) + 0.5F) / kSize * 2 - 1;
                    // 1 at the centre and 0 from a distance of 1 outward. Without the clamp a
                    // corner, about 1.37 away, would give -0.37, and squaring that would make it
                    // faintly visible again.
                    const float rim = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0F, 1.0F);
                    image.rgba[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(255 * rim * rim));
                }
            }
            m_picture = pictures.fromImage("engine/particles/soft-dot", image);
            m_pictures = &pictures;
        }
        return m_picture;
    }

private:
    Pictures* m_pictures = nullptr;
    const Picture* m_picture = nullptr;
};

glm::vec2 turned(const glm::vec2& vector, float cosine, float sine) {
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace

void ParticleEmitter::OnCreate() {
    Engine::current().service<ParticleRunner>().add(this);
}

void ParticleEmitter::OnDestroy() {
    Engine::current().service<ParticleRunner>().remove(this);
}

void ParticleEmitter::OnStart() {
    // An emitter that something has already played is left alone, since a second play would set
    // its clock and cycle count back to zero.
    if (playOnStart && !m_simulation.playing()) {
        m_simulation.play();
        m_playedOnce = true;
    }
}

void ParticleEmitter::play() {
    for (ParticleEmitter* emitter : object().getComponentsInChildren<ParticleEmitter>(Search::InactiveToo)) {
        // Restarts the clock but keeps particles still alive from an earlier run.
        emitter->m_simulation.play();
        emitter->m_playedOnce = true;
    }
}

void ParticleEmitter::stop(bool clear) {
    for (ParticleEmitter* emitter : object().getComponentsInChildren<ParticleEmitter>(Search::InactiveToo)) {
        emitter->m_simulation.stop(clear);
    }
}

glm::mat4 ParticleEmitter::placement(float& scale) const {
    const Transform& place = transform();
    const glm::vec3 scales = scaling == ParticleScaling::Hierarchy ? place.scale() : place.localScale();
    // Only x counts, so an unevenly scaled object still gets one factor; a mirrored one with x =
    // -2 gives 2.
    scale = std::abs(scales.x);
    return glm::translate(glm::mat4(1), place.position()) * glm::mat4_cast(place.rotation());
}

void ParticleEmitter::advance(float seconds) {
    float scale = 1;
    const glm::mat4 emitterToWorld = placement(scale);
    m_simulation.update(*this, seconds, emitterToWorld, scale);
    // A simulation that has never played also counts as done, so without m_playedOnce an emitter
    // waiting for its first play would destroy its object.
    if (destroyWhenDone && m_playedOnce && m_simulation.done()) {
        object().destroy();
    }
}

std::optional<Bounds> ParticleEmitter::bounds() const {
    float scale = 1;
    const glm::mat4 emitterToWorld = placement(scale);
    const glm::vec3 origin(emitterToWorld[3]);
    Bounds box{origin, origin};
    for (const Particle& particle : m_simulation.particles()) {
        // Ageing removes a particle at its lifetime, and birth gives it at least 0.001 seconds, so
        // this never divides by zero.
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * (sizeOverLife.empty() ? 1.0F : sizeOverLife.at(life));
        // Half the diagonal of a quad whose pivot may lie anywhere on it: reach enough for any turn.
        const float reach = std::abs(size) * std::max(std::abs(startSize3D.x), std::abs(startSize3D.y)) * 1.5F;
        const glm::vec3 centre =
            worldSpace ? particle.position : glm::vec3(emitterToWorld * glm::vec4(particle.position, 1));
        box.min = glm::min(box.min, centre - glm::vec3(reach));
        box.max = glm::max(box.max, centre + glm::vec3(reach));
    }
    return box;
}

void ParticleEmitter::draw(RenderContext& context) {
    const std::span<const Particle> particles = m_simulation.particles();
    if (particles.empty()) {
        return;
    }
    float scale = 1;
    const glm::mat4 emitterToWorld = placement(scale);
    const float typicalPixels = std::max(startSize.most, startSize.least) * scale * context.pixelsPerUnit;
    const std::shared_ptr<PictureAsset>& shown = material && material->picture ? material->picture : picture;
    const Picture* const image = shown ? context.pictures.get(shown->path(), typicalPixels)
                                       : Engine::current().service<SoftDot>().picture(context.pictures);
    if (image == nullptr) {
        return;
    }
    m_vertices.clear();
    m_indices.clear();
    const Color base = tint();
    // A pivot of (0.5, 0) gives corners from (-0.5, 0) to (0.5, 1), so the quad stands on the
    // particle's position.
    const glm::vec2 low{-pivot.x, -pivot.y};
    const glm::vec2 high{1 - pivot.x, 1 - pivot.y};
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * (sizeOverLife.empty() ? 1.0F : sizeOverLife.at(life));
        const Color colour = colorOverLife.empty() ? base : base * colorOverLife.at(life);
        const glm::vec3 centre =
            worldSpace ? particle.position : glm::vec3(emitterToWorld * glm::vec4(particle.position, 1));
        const glm::vec2 extent{size * startSize3D.x, size * startSize3D.y};
        // Corners from the top left, clockwise, as offsets in the quad's own axes with y up.
        const glm::vec2 corners[4] = {{low.x, high.y}, {high.x, high.y}, {high.x, low.y}, {low.x, low.y}};
        const float radians = glm::radians(particle.rotation);
        float cosine = std::cos(radians);
        float sine = std::sin(radians);
        glm::vec2 pixels[4];
        if (facing == ParticleFacing::Ground) {
            for (int i = 0; i < 4; ++i) {
                const glm::vec2 flat = turned(corners[i] * extent, cosine, sine);
                pixels[i] = context.toPixels(centre + glm::vec3(flat.x, 0, flat.y));
            }
        } else {
            const glm::vec2 middle = context.toPixels(centre);
            if (facing == ParticleFacing::Velocity) {
                const glm::vec3 motion = worldSpace ? particle.velocity : glm::mat3(emitterToWorld) * particle.velocity;
                const glm::vec2 along = context.toPixels(centre + motion * 0.1F) - middle;
                const float length = std::sqrt(along.x * along.x + along.y * along.y);
                // Motion too short on the screen has no usable direction, so the particle keeps
                // its own rotation and nothing is divided by zero.
                if (length > 1e-3F) {
                    // Screen y runs down, so the quad's x follows the motion and its y is turned from it.
                    cosine = along.x / length;
                    sine = -along.y / length;
                }
            }
            for (int i = 0; i < 4; ++i) {
                const glm::vec2 offset = turned(corners[i] * extent, cosine, sine) * context.pixelsPerUnit;
                // For motion straight up the screen, along = (0, -10) gives cosine 0 and sine 1;
                // the quad's x axis turns to (0, 1) and the flip here makes it (0, -1), up again.
                pixels[i] = middle + glm::vec2(offset.x, -offset.y);
            }
        }
        // Indices count from the particle's first vertex: the second particle starts at 4 and adds
        // 4, 5, 6, 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(m_vertices.size());
        const std::uint32_t packed = colour.packed();
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            m_vertices.push_back({pixels[i], uvs[i], packed});
        }
        for (const std::uint32_t index : {0U, 1U, 2U, 0U, 2U, 3U}) {
            m_indices.push_back(first + index);
        }
    }
    // The particles go in as one entry, sorted by the emitter's position and not by their own.
    context.list.add(sortKey(context, transform().position()), image->texture, effectiveShader(), m_vertices,
                     m_indices);
}

} // namespace kelvarra::engine
