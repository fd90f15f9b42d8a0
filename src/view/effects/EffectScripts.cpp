/*
 * Plays the parts of three kinds of effect, each driven by its own calls. Two are skill effects
 * whose Attack releases what was prepared earlier, by SkillStart in one and by OnCreate in the
 * other. The third restarts its figures and emitters at each Play. Parts that are not set are
 * skipped throughout.
 */
#include "view/effects/EffectScripts.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Object.h"

namespace kelvarra {
namespace {

void playIfThere(const engine::Handle<engine::ParticleEmitter>& system) {
    if (system) {
        system->play();
    }
}

/// What plays on the figure's first track, or else what its template sets.
std::string currentAnimation(engine::SkeletonVisual& figure) {
    if (figure.hasState()) {
        if (const auto entry = figure.state().current(0); entry && entry->animation) {
            return entry->animation->name;
        }
    }
    return figure.animation;
}

} // namespace

void DDLHScript::SkillStart() {
    if (buildIn) {
        buildIn->setActive(true);
    }
}

void DDLHScript::Attack() {
    playIfThere(attackPS);
    if (buildIn) {
        buildIn->setActive(false);
    }
}

void SanTiScript::OnCreate() {
    playIfThere(m_ground);
    playIfThere(m_ball);
    if (m_ballTransform) {
        rb = m_ballTransform->object().getComponent<engine::RigidBody>();
    }
    if (rb) {
        // Without this the ball would fall by itself instead of hovering until Attack moves it.
        rb->gravity = false;
    }
}

void SanTiScript::Attack() {
    playIfThere(m_ball);
    if (m_ballTransform) {
        glm::vec3 landing = m_ballTransform->localPosition();
        // Only the height changes: a ball at local (1, 5, 2) ends at (1, -2, 2), starting slowly
        // and speeding up as it drops.
        landing.y = kDropHeight;
        engine::service<engine::Tweens>()
            .localMove(*m_ballTransform, landing, kDropSeconds)
            ->setEase(engine::Ease::InCirc);
    }
    // Started together with the drop, not when the ball lands.
    playIfThere(m_shockwave);
}

void AnimationPlay::Play() {
    for (const engine::Handle<engine::SkeletonVisual>& figure : skeletonAnimations) {
        if (figure) {
            if (const std::string animation = currentAnimation(*figure); !animation.empty()) {
                // Plays once without looping, even if the figure's animation looped before.
                figure->setAnimation(animation, false);
            }
        }
    }
    // Playing an emitter starts those below it from their beginning too.
    for (const engine::Handle<engine::ParticleEmitter>& system : particleSystems) {
        playIfThere(system);
    }
}

} // namespace kelvarra
