#pragma once

#include "engine/tween/Keys.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace kelvarra::engine {

class PictureAsset;

/// A number drawn anew for each particle, uniformly between the two; written as one number or `[least, most]`.
struct FloatRange {
    float least = 0;
    float most = 0;

    FloatRange() = default;
    FloatRange(float value) : least(value), most(value) {} // NOLINT: a plain number is a range of one value
    FloatRange(float low, float high) : least(low), most(high) {}

    float draw() const;
    friend bool operator==(const FloatRange&, const FloatRange&) = default;
};

/// Where particles are born and which way they leave. Disc and ring lie level and emit outward; a column is a disc
/// that emits upward; a cone emits along the forward axis.
enum class EmitterShape : unsigned char { Point, Sphere, Dome, Disc, Ring, Column, Cone };
/// Which way a particle's picture faces.
enum class ParticleFacing : unsigned char { Camera, Ground, Velocity };
/// Whose scale sizes the effect: the object's in the world, or its own alone.
enum class ParticleScaling : unsigned char { Hierarchy, Local };

/// Everything a template sets on an emitter. Times are seconds, sizes and distances world units.
struct ParticleSettings {
    /// None: a soft dot. A material's picture stands in its place.
    std::shared_ptr<PictureAsset> picture;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playOnStart = true;
    bool destroyWhenDone = false;
    float simulationSpeed = 1;
    int maxParticles = 500;
    /// Particles a second while a cycle runs.
    float rate = 0;
    /// Particles at the start of each cycle.
    int burst = 0;
    FloatRange lifetime{1};
    FloatRange startSpeed{0};
    FloatRange startSize{1};
    /// Degrees.
    FloatRange startRotation{0};
    /// Degrees a second.
    FloatRange spin{0};
    /// x and y multiply the size.
    glm::vec3 startSize3D{1, 1, 1};
    EmitterShape shape = EmitterShape::Point;
    float shapeRadius = 0;
    /// Degrees from the forward axis, for a cone.
    float coneAngle = 20;
    /// Added to every particle's velocity at birth, in the emitter's axes.
    glm::vec3 velocity{0};
    /// Downward, units a second squared.
    float gravity = 0;
    /// The share of speed lost a second.
    float drag = 0;
    /// Over each particle's life, from 0 to 1; empty is white and full size.
    Keys<Color> colorOverLife;
    Keys<float> sizeOverLife;
    ParticleFacing facing = ParticleFacing::Camera;
    glm::vec2 pivot{0.5F, 0.5F};
    /// Particles stay where they were born when the emitter moves.
    bool worldSpace = false;
    ParticleScaling scaling = ParticleScaling::Hierarchy;
};

} // namespace kelvarra::engine
