/*
 * Sizes the parts of an effect from values recorded before the first change. The first SetSize
 * call records them, and every call multiplies the records, never the current values, so repeated
 * calls do not add up. Each record belongs to the target at the same index, so the target lists
 * must keep their order once a size has been set. Play is separate and touches only the playback
 * speed and the sound.
 */
#include "view/effects/JSCModify.h"

#include "engine/world/Transform.h"

namespace kelvarra {
namespace {

template <class Target, class Value, class Read>
void record(std::vector<Value>& recorded, const std::vector<engine::Handle<Target>>& targets, Read read) {
    recorded.clear();
    for (const engine::Handle<Target>& target : targets) {
        // An absent target still gets an entry, or the records after it would move to the wrong
        // targets.
        recorded.push_back(target ? read(*target) : Value{});
    }
}

/// Calls `apply` with each target that is there and the value recorded for it.
template <class Target, class Value, class Apply>
void eachWithRecord(const std::vector<engine::Handle<Target>>& targets, const std::vector<Value>& recorded,
                    Apply apply) {
    // Stops at the shorter list, so a target added after the recording is left at its own size.
    for (std::size_t i = 0; i < targets.size() && i < recorded.size(); ++i) {
        if (targets[i]) {
            apply(*targets[i], recorded[i]);
        }
    }
}

} // namespace

void JSCModify::recordTemplate() {
    using Emitter = engine::ParticleEmitter;
    record(m_listPSCurve, listPSCurve, [](const Emitter& system) { return system.startSize; });
    // Only the upper end is kept, because SetSize writes a single value back for these emitters.
    record(m_listPSConstant, listPSConstant, [](const Emitter& system) { return system.startSize.most; });
    record(m_listPSShape, listPSShape, [](const Emitter& system) { return system.shapeRadius; });
    record(m_listPS3DStartSize, listPS3DStartSize, [](const Emitter& system) { return system.startSize3D; });
    record(m_listTransform, listTransform, [](const engine::Transform& target) { return target.localScale(); });
    record(m_listProjector, listProjector,
           [](const engine::GroundProjector& projector) { return projector.orthographicSize; });
    m_bInited = true;
}

void JSCModify::SetSize(float size) {
    // Has to come before any write below. With a recorded value of 2 and a Scale of 1, sizes 3 and
    // then 1.5 give 6 and then 3, not 9.
    if (!m_bInited) {
        recordTemplate();
    }
    using Emitter = engine::ParticleEmitter;
    eachWithRecord(listPSCurve, m_listPSCurve, [size](Emitter& system, const engine::FloatRange& recorded) {
        // Both ends grow alike and Scale is left out: a range of 1 to 2 at size 3 becomes 3 to 6.
        system.startSize = {recorded.least * size, recorded.most * size};
    });
    // A local copy, since a lambda cannot capture a member by its name.
    const float scale = Scale;
    eachWithRecord(listPSConstant, m_listPSConstant,
                   [size, scale](Emitter& system, float recorded) { system.startSize = recorded * size * scale; });
    eachWithRecord(listPSShape, m_listPSShape,
                   [size, scale](Emitter& system, float recorded) { system.shapeRadius = recorded * size * scale; });
    eachWithRecord(listPS3DStartSize, m_listPS3DStartSize, [size, scale](Emitter& system, const glm::vec3& recorded) {
        system.startSize3D = recorded * size * scale;
    });
    eachWithRecord(listTransform, m_listTransform, [size, scale](engine::Transform& target, const glm::vec3& recorded) {
        target.setLocalScale(recorded * size * scale);
    });
    eachWithRecord(listProjector, m_listProjector, [size, scale](engine::GroundProjector& projector, float recorded) {
        projector.orthographicSize = scale * (recorded * size);
    });
}

void JSCModify::Play() {
    for (const engine::Handle<engine::ParticleEmitter>& system : listPlaybackSpeed) {
        if (system) {
            // Assigned, not multiplied, so playing again keeps the same speed.
            system->simulationSpeed = playbackSpeed;
        }
    }
    playSound();
}

} // namespace kelvarra
