/*
 * Stages the movie's shots with tweens that start when a shot is first enabled. A showcase first
 * calls prepare(), which puts the effect out of sight, and then runs a sequence that calls
 * AnimationStart() and later startEffect(). The derived shots supply those two hooks: two stop and
 * play an emitter, the third hides and shows an object. The m_started flags keep a shot from being
 * staged again when its object is disabled and enabled once more.
 */
#include "app/movie/StartMovieScripts.h"

#include "engine/core/Engine.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/tween/Tweens.h"
#include "engine/world/DeclareComponent.h"
#include "engine/world/Object.h"
#include "engine/world/Transform.h"

namespace kelvarra {

void StartMovie0CameraMove::OnEnable() {
    if (m_started) {
        return;
    }
    m_started = true;
    engine::Transform& transform = object().transform();
    // Only x moves: y and z keep the values that the object has when first enabled.
    const glm::vec3 from = transform.position();
    engine::service<engine::Tweens>()
        .move(transform, {kTargetX, from.y, from.z}, kSeconds)
        ->setEase(engine::Ease::Linear);
}

void StartMovieShowcase::OnEnable() {
    if (m_started) {
        return;
    }
    m_started = true;
    prepare();
    // The second interval counts from the first callback, so the action starts at 1 s and the
    // effect at 1 + 0.5 = 1.5 s.
    engine::service<engine::Tweens>()
        .sequence(this)
        ->appendInterval(kActionDelay)
        .appendCallback([this] { AnimationStart(); })
        .appendInterval(kEffectDelay)
        .appendCallback([this] { startEffect(); });
}

void StartMovieShowcase::AnimationStart() {
    engine::Skeleton& state = unit->state();
    state.setAnimation(0, m_action, false);
    // Queued on the same track 0 and looping, so the stand takes over from the action, which does
    // not loop.
    state.queue(0, kStand, true, 0);
}

void StartMovie1Script::prepare() {
    magic->stop();
}

void StartMovie1Script::PsStart() {
    magic->play();
}

void StartMovie2Script::prepare() {
    magic->stop();
}

void StartMovie2Script::MagicStart() {
    magic->play();
}

// The whole object is switched off, so PigStart() must activate it before it sets the looping
// animation.
void StartMovie3Script::prepare() {
    pig->object().setActive(false);
}

void StartMovie3Script::PigStart() {
    pig->object().setActive(true);
    pig->setAnimation("stand", true);
}

// The showcase base is not declared here, so each shot lists the inherited unit beside its own
// field.
void declareStartMovieTypes() {
    engine::declareComponent<StartMovie0CameraMove>("StartMovie0CameraMove");
    engine::declareComponent<StartMovie1Script>("StartMovie1Script")
        .field("unit", &StartMovie1Script::unit)
        .field("magic", &StartMovie1Script::magic);
    engine::declareComponent<StartMovie2Script>("StartMovie2Script")
        .field("unit", &StartMovie2Script::unit)
        .field("magic", &StartMovie2Script::magic);
    engine::declareComponent<StartMovie3Script>("StartMovie3Script")
        .field("unit", &StartMovie3Script::unit)
        .field("pig", &StartMovie3Script::pig);
    engine::declareComponent<StartMovie4Script>("StartMovie4Script");
}

} // namespace kelvarra
