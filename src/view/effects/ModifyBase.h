#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/world/Component.h"
#include "view/hooks/SizedEffect.h"

#include <vector>

namespace kelvarra {

/// Sizes an effect to the attack range of the unit that shows it, and plays it. The kinds below differ in what they
/// resize; the values they scale from are those of the template, so sizing an effect again does not compound.
class ModifyBase : public engine::Component, public SizedEffect {
public:
    float Scale = 1;
    /// Scaled as a whole by the base kind.
    engine::Handle<engine::Transform> View;
    engine::Handle<engine::SoundSource> mAudioSource;

    void OnCreate() override;

    /// `size` is the unit's attack distance, in world units.
    void SetSize(float size) override;
    void Play() override;
    virtual void Stop();

protected:
    /// The emitter of this object, if any.
    engine::ParticleEmitter* ownEmitter() const;
    void playSound() const;
};

/// Scales one emitter, and that one alone.
class PSModify : public ModifyBase {
public:
    engine::Handle<engine::ParticleEmitter> m_psForSize;

    void SetSize(float size) override;
};

/// Throws the ice of one emitter farther for a longer reach.
class IceModify : public ModifyBase {
public:
    static constexpr float kSpeedPerUnit = 5;

    engine::Handle<engine::ParticleEmitter> m_psForSize;

    void SetSize(float size) override;
};

/// Widens the emitters, and plays them all.
class ConeModify : public ModifyBase {
public:
    std::vector<engine::Handle<engine::ParticleEmitter>> m_psForSize;

    void SetSize(float size) override;
    void Play() override;
};

/// Widens the emitters; they play by themselves.
class ZLZHController : public ModifyBase {
public:
    std::vector<engine::Handle<engine::ParticleEmitter>> listPS;

    void SetSize(float size) override;
    void Play() override {}
};

/// Scales the start sizes of the emitters, ranges and all.
class DDLHModify : public ModifyBase {
public:
    std::vector<engine::Handle<engine::ParticleEmitter>> listPS;

    void SetSize(float size) override;
    void Play() override {}

private:
    std::vector<engine::FloatRange> m_templateSizes;
};

/// Gives the emitters a start size of one value, scaled from the template's.
class FSSYModify : public ModifyBase {
public:
    std::vector<engine::Handle<engine::ParticleEmitter>> listPS;

    void SetSize(float size) override;
    void Play() override {}

private:
    std::vector<float> m_templateSizes;
};

} // namespace kelvarra
