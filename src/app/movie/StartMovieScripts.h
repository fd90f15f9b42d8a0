#pragma once

#include "engine/core/Handle.h"
#include "engine/world/Component.h"

#include <string>

namespace kelvarra {

namespace engine {
class ParticleEmitter;
class SkeletonVisual;
} // namespace engine

/// The start movie's shots. Each stages its scene once, when first enabled; the scene says when that is.

/// Pans its object along x to the end of the shot.
class StartMovie0CameraMove : public engine::Component {
public:
    static constexpr float kTargetX = 16.28F;
    static constexpr float kSeconds = 15;

    void OnEnable() override;

private:
    bool m_started = false;
};

/// A unit's showcase: after a pause it plays its action once and then stands; half a second into the action its
/// effect follows.
class StartMovieShowcase : public engine::Component {
public:
    static constexpr float kActionDelay = 1;
    static constexpr float kEffectDelay = 0.5F;
    static constexpr const char* kStand = "stand";

    engine::Handle<engine::SkeletonVisual> unit;

    void OnEnable() override;

protected:
    explicit StartMovieShowcase(std::string action) : m_action(std::move(action)) {}

    /// Before the pause: the effect is put out of sight.
    virtual void prepare() = 0;
    virtual void startEffect() = 0;
    void AnimationStart();

private:
    std::string m_action;
    bool m_started = false;
};

/// A unit's attack followed by its spell.
class StartMovie1Script : public StartMovieShowcase {
public:
    StartMovie1Script() : StartMovieShowcase("attack1") {}

    engine::Handle<engine::ParticleEmitter> magic;

private:
    void prepare() override;
    void startEffect() override { PsStart(); }
    void PsStart();
};

/// A unit's skill followed by its spell.
class StartMovie2Script : public StartMovieShowcase {
public:
    StartMovie2Script() : StartMovieShowcase("skill0") {}

    engine::Handle<engine::ParticleEmitter> magic;

private:
    void prepare() override;
    void startEffect() override { MagicStart(); }
    void MagicStart();
};

/// A unit's second skill, which brings out a second character.
class StartMovie3Script : public StartMovieShowcase {
public:
    StartMovie3Script() : StartMovieShowcase("skill1") {}

    engine::Handle<engine::SkeletonVisual> pig;

private:
    void prepare() override;
    void startEffect() override { PigStart(); }
    void PigStart();
};

/// Marks the last shot, which stages nothing.
class StartMovie4Script : public engine::Component {};

void declareStartMovieTypes();

} // namespace kelvarra
