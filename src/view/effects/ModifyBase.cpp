/*
 * Turns one size into the scale, radius, speed or start size of an effect, and starts or stops its
 * emitters and sound. Each kind replaces SetSize; DDLHModify and FSSYModify first call recordOnce,
 * so that they multiply the sizes found before their first change.
 */
#include "view/effects/ModifyBase.h"

#include "engine/world/Object.h"

namespace kelvarra {
namespace {

/// Once, the values of the emitters that are there; missing ones keep a place.
template <class Value, class Read>
void recordOnce(std::vector<Value>& recorded, const std::vector<engine::Handle<engine::ParticleEmitter>>& systems,
                Read read) {
    // An empty emitter list records nothing, so a later call can still do it. After that the
    // values are fixed.
    if (!recorded.empty() || systems.empty()) {
        return;
    }
    for (const engine::Handle<engine::ParticleEmitter>& system : systems) {
        recorded.push_back(system ? read(*system) : Value{});
    }
}

} // namespace

void ModifyBase::OnCreate() {
    mAudioSource = object().getComponent<engine::SoundSource>();
}

engine::ParticleEmitter* ModifyBase::ownEmitter() const {
    return object().getComponent<engine::ParticleEmitter>();
}

void ModifyBase::playSound() const {
    if (mAudioSource) {
        mAudioSource->play();
    }
}

// With Scale 1 and size 3 the view is scaled to 6 on all axes; PSModify, which has no factor of 2,
// would give 3.
void ModifyBase::SetSize(float size) {
    if (View) {
        View->setLocalScale(glm::vec3(Scale * size * 2));
    }
}

void ModifyBase::Play() {
    if (engine::ParticleEmitter* const emitter = ownEmitter()) {
        emitter->play();
    }
    playSound();
}

void ModifyBase::Stop() {
    if (engine::ParticleEmitter* const emitter = ownEmitter()) {
        emitter->stop();
    }
}

void PSModify::SetSize(float size) {
    if (m_psForSize) {
        m_psForSize->scaling = engine::ParticleScaling::Local;
        m_psForSize->transform().setLocalScale(glm::vec3(Scale * size));
    }
}

void IceModify::SetSize(float size) {
    if (m_psForSize) {
        m_psForSize->startSpeed = size * kSpeedPerUnit;
    }
}

void ConeModify::SetSize(float size) {
    for (const engine::Handle<engine::ParticleEmitter>& system : m_psForSize) {
        if (system) {
            system->shapeRadius = size;
        }
    }
}

void ConeModify::Play() {
    for (const engine::Handle<engine::ParticleEmitter>& system : m_psForSize) {
        if (system) {
            system->play();
        }
    }
}

// The radius is set outright, not multiplied, so no template value has to be recorded.
void ZLZHController::SetSize(float size) {
    for (const engine::Handle<engine::ParticleEmitter>& system : listPS) {
        if (system) {
            system->shapeRadius = size;
        }
    }
}

void DDLHModify::SetSize(float size) {
    // Must run before the loop overwrites startSize. A recorded range of 2 to 4 becomes 6 to 12
    // for size 3, and 2 to 4 again for size 1. Both lists share an index, so listPS must keep its
    // order and length from here on.
    recordOnce(m_templateSizes, listPS, [](const engine::ParticleEmitter& system) { return system.startSize; });
    for (std::size_t i = 0; i < listPS.size(); ++i) {
        if (listPS[i]) {
            listPS[i]->startSize = {m_templateSizes[i].least * size, m_templateSizes[i].most * size};
        }
    }
}

void FSSYModify::SetSize(float size) {
    // Keeps just the upper end of the range: 2 to 4 with size 3 gives a fixed 12.
    recordOnce(m_templateSizes, listPS, [](const engine::ParticleEmitter& system) { return system.startSize.most; });
    for (std::size_t i = 0; i < listPS.size(); ++i) {
        if (listPS[i]) {
            listPS[i]->startSize = m_templateSizes[i] * size;
        }
    }
}

} // namespace kelvarra
