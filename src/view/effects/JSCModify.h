#pragma once

#include "engine/render/GroundProjector.h"
#include "view/effects/ModifyBase.h"

#include <glm/vec3.hpp>

namespace kelvarra {

/// Sizes an effect of many parts: start sizes, shape radii, scales and projectors, each from its template value.
class JSCModify : public ModifyBase {
public:
    /// Start size ranges, scaled without `Scale`.
    std::vector<engine::Handle<engine::ParticleEmitter>> listPSCurve;
    std::vector<engine::Handle<engine::ParticleEmitter>> listPSConstant;
    std::vector<engine::Handle<engine::ParticleEmitter>> listPSShape;
    std::vector<engine::Handle<engine::ParticleEmitter>> listPS3DStartSize;
    /// Emitters that play at `playbackSpeed`.
    std::vector<engine::Handle<engine::ParticleEmitter>> listPlaybackSpeed;
    std::vector<engine::Handle<engine::Transform>> listTransform;
    std::vector<engine::Handle<engine::GroundProjector>> listProjector;
    float playbackSpeed = 1;

    bool m_bInited = false;
    std::vector<engine::FloatRange> m_listPSCurve;
    std::vector<float> m_listPSConstant;
    std::vector<float> m_listPSShape;
    std::vector<glm::vec3> m_listPS3DStartSize;
    std::vector<glm::vec3> m_listTransform;
    std::vector<float> m_listProjector;

    void SetSize(float size) override;
    /// Sets the playback speed and sounds; the emitters play by themselves.
    void Play() override;

private:
    void recordTemplate();
};

} // namespace kelvarra
