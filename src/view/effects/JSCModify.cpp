#include "view/effects/JSCModify.h"

#include "engine/world/Transform.h"

namespace kelvarra {
namespace {

template <class Target, class Value, class Read>
void record(std::vector<Value>& recorded, const std::vector<engine::Handle<Target>>& targets, Read read) {
    recorded.clear();
    for (const engine::Handle<Target>& target : targets) {
        recorded.push_back(target ? read(*target) : Value{});
    }
}

/// Calls `apply` with each target that is there and the value recorded for it.
template <class Target, class Value, class Apply>
void eachWithRecord(const std::vector<engine::Handle<Target>>& targets, const std::vector<Value>& recorded,
                    Apply apply) {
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
    record(m_listPSConstant, listPSConstant, [](const Emitter& system) { return system.startSize.most; });
    record(m_listPSShape, listPSShape, [](const Emitter& system) { return system.shapeRadius; });
    record(m_listPS3DStartSize, listPS3DStartSize, [](const Emitter& system) { return system.startSize3D; });
    record(m_listTransform, listTransform, [](const engine::Transform& target) { return target.localScale(); });
    record(m_listProjector, listProjector,
           [](const engine::GroundProjector& projector) { return projector.orthographicSize; });
    m_bInited = true;
}

void JSCModify::SetSize(float size) {
    if (!m_bInited) {
        recordTemplate();
    }
    using Emitter = engine::ParticleEmitter;
    eachWithRecord(listPSCurve, m_listPSCurve, [size](Emitter& system, const engine::FloatRange& recorded) {
        system.startSize = {recorded.least * size, recorded.most * size};
    });
    const float factor = size * Scale;
    eachWithRecord(listPSConstant, m_listPSConstant,
                   [factor](Emitter& system, float recorded) { system.startSize = recorded * factor; });
    eachWithRecord(listPSShape, m_listPSShape,
                   [factor](Emitter& system, float recorded) { system.shapeRadius = recorded * factor; });
    eachWithRecord(listPS3DStartSize, m_listPS3DStartSize,
                   [factor](Emitter& system, const glm::vec3& recorded) { system.startSize3D = recorded * factor; });
    eachWithRecord(listProjector, m_listProjector, [this, size](engine::GroundProjector& projector, float recorded) {
        projector.orthographicSize = Scale * (recorded * size);
    });
    eachWithRecord(listTransform, m_listTransform, [factor](engine::Transform& target, const glm::vec3& recorded) {
        target.setLocalScale(recorded * factor);
    });
}

void JSCModify::Play() {
    for (const engine::Handle<engine::ParticleEmitter>& system : listPlaybackSpeed) {
        if (system) {
            system->simulationSpeed = playbackSpeed;
        }
    }
    playSound();
}

} // namespace kelvarra
