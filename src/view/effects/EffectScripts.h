#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/RigidBody.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/world/Component.h"
#include "view/hooks/EffectAnimation.h"
#include "view/hooks/SkillEffectScript.h"

namespace kelvarra {

/// The earth spikes: a field that builds while the skill starts, then bursts.
class DDLHScript : public engine::Component, public SkillEffectScript {
public:
    engine::Handle<engine::ParticleEmitter> attackPS;
    engine::Handle<engine::Object> buildIn;

    void SkillStart() override;
    void Attack() override;
};

/// The three-body spell: a ball that hovers over a glowing ground, then drops with a shock wave.
class SanTiScript : public engine::Component, public SkillEffectScript {
public:
    static constexpr float kDropHeight = -2;
    static constexpr float kDropSeconds = 0.3F;

    engine::Handle<engine::Transform> m_ballTransform;
    engine::Handle<engine::ParticleEmitter> m_ball;
    engine::Handle<engine::ParticleEmitter> m_shockwave;
    engine::Handle<engine::ParticleEmitter> m_ground;
    engine::Handle<engine::RigidBody> rb;

    void OnCreate() override;
    void Attack() override;
};

/// Replays an effect's skeletons and emitters from their start whenever it is shown.
class AnimationPlay : public engine::Component, public EffectAnimation {
public:
    std::vector<engine::Handle<engine::SkeletonVisual>> skeletonAnimations;
    std::vector<engine::Handle<engine::ParticleEmitter>> particleSystems;

    void Play() override;
};

} // namespace kelvarra
