/*
 * Gives the emitter its outside names: a converter lets a FloatRange be read from and written to a
 * Value, and one function declares the enumerations and then the component with its fields,
 * properties and methods. A setting added to ParticleSettings is not declared until it gets a line
 * of its own here.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/PictureAsset.h"
#include "engine/tween/KeysConvert.h"
#include "engine/world/DeclareComponent.h"

namespace kelvarra::engine {

/// One number, or `[least, most]`.
template <>
struct Convert<FloatRange> {
    static FloatRange from(const Value& value) {
        if (const Value::List* const list = value.list()) {
            // The indexing below needs both elements, so it relies on reject not returning for a
            // shorter list.
            if (list->size() != 2) {
                value.reject("a range [least, most]");
            }
            return {numberOf((*list)[0]), numberOf((*list)[1])};
        }
        // One number sets both ends, so drawing from the range gives that number each time.
        return {numberOf(value)};
    }
    static Value to(const FloatRange& range) {
        // A range of one value goes back to the short form, so [2, 2] is written as 2.
        if (range.least == range.most) {
            return static_cast<double>(range.least);
        }
        return Value(Value::List{static_cast<double>(range.least), static_cast<double>(range.most)});
    }
};

void declareParticleTypes() {
    declareEnum<EmitterShape>("EmitterShape", {{"Point", EmitterShape::Point},
                                               {"Sphere", EmitterShape::Sphere},
                                               {"Dome", EmitterShape::Dome},
                                               {"Disc", EmitterShape::Disc},
                                               {"Ring", EmitterShape::Ring},
                                               {"Column", EmitterShape::Column},
                                               {"Cone", EmitterShape::Cone}});
    // The emitter's draw tests for Ground and Velocity; a further value added here is drawn as
    // Camera until it gets its own branch.
    declareEnum<ParticleFacing>("ParticleFacing", {{"Camera", ParticleFacing::Camera},
                                                   {"Ground", ParticleFacing::Ground},
                                                   {"Velocity", ParticleFacing::Velocity}});
    declareEnum<ParticleScaling>("ParticleScaling",
                                 {{"Hierarchy", ParticleScaling::Hierarchy}, {"Local", ParticleScaling::Local}});
    using E = ParticleEmitter;
    // The settings' members belong to the ParticleSettings base, so field has to take a member
    // pointer of a base class. The lambda for stop stands in for a member pointer, which would
    // demand the clear argument; it passes none, so living particles live out.
    declareComponent<E, Visual>("ParticleEmitter")
        .field("picture", &E::picture)
        .field("duration", &E::duration)
        .field("delay", &E::delay)
        .field("loop", &E::loop)
        .field("playOnStart", &E::playOnStart)
        .field("destroyWhenDone", &E::destroyWhenDone)
        .field("simulationSpeed", &E::simulationSpeed)
        .field("maxParticles", &E::maxParticles)
        .field("rate", &E::rate)
        .field("burst", &E::burst)
        .field("lifetime", &E::lifetime)
        .field("startSpeed", &E::startSpeed)
        .field("startSize", &E::startSize)
        .field("startRotation", &E::startRotation)
        .field("spin", &E::spin)
        .field("startSize3D", &E::startSize3D)
        .field("shape", &E::shape)
        .field("shapeRadius", &E::shapeRadius)
        .field("coneAngle", &E::coneAngle)
        .field("velocity", &E::velocity)
        .field("gravity", &E::gravity)
        .field("drag", &E::drag)
        .field("colorOverLife", &E::colorOverLife)
        .field("sizeOverLife", &E::sizeOverLife)
        .field("facing", &E::facing)
        .field("pivot", &E::pivot)
        .field("worldSpace", &E::worldSpace)
        .field("scaling", &E::scaling)
        .property("playing", &E::playing)
        .property("particleCount", [](const E& emitter) { return static_cast<int>(emitter.particleCount()); })
        .method("play", [](E& emitter) { emitter.play(); })
        .method("stop", [](E& emitter) { emitter.stop(); });
}

} // namespace kelvarra::engine
