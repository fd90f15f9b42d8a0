/*
 * Flies a projectile by a curve or by the velocity of its rigid body, and shows a flash at the
 * start and a hit effect at the end. The target and the curve values must be set before
 * ProjectileStart, which resets the place, plays the effects and builds the path; OnPhysicsStep
 * then moves the projectile. Flash and hit instances are made at first need, moved out of sight
 * after playing and reused by later flights, until Remove destroys them.
 */
#include "view/bullets/ProjectileMover.h"

#include "app/services/GameConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Colliders.h"
#include "view/bullets/DrawOrder.h"

namespace kelvarra {
namespace {

constexpr float kHitScale = 0.5F;

/// The emitter on the object's root, or else on its first child.
engine::ParticleEmitter* mainEmitter(engine::Object& object) {
    if (auto* const own = object.getComponent<engine::ParticleEmitter>()) {
        return own;
    }
    // Only the first child is tried, so an emitter deeper down or on a later child is not found.
    return object.children().empty() ? nullptr : object.child(0).getComponent<engine::ParticleEmitter>();
}

// For a bullet's skin this is the bullet object, as the skin hangs under its "view" child.
engine::Object* grandparent(engine::Object& object) {
    engine::Object* const parent = object.parent();
    return parent != nullptr ? parent->parent() : nullptr;
}

} // namespace

void ProjectileMover::OnCreate() {
    rb = object().getComponent<engine::RigidBody>();
    // Remembers how the body was set up, so that ProjectileStart frees only a body that began as
    // kinematic.
    m_bIsKinematic = rb && rb->kinematic;
}

void ProjectileMover::setTarget(engine::Transform* target) {
    m_target = target;
    if (auto* const collider = object().getComponent<engine::SphereCollider>()) {
        // An aimed projectile does not end by touch: OnCollision ignores it while it has a target,
        // and its end comes from a call to OnEnd.
        collider->setEnabled(false);
    }
}

void ProjectileMover::ProjectileStart() {
    m_bFly = true;
    if (rb && m_bIsKinematic) {
        rb->kinematic = false;
    }
    // Brings a reused projectile back to its parent's place. This must precede StartCurve, which
    // takes the current position as the start of the throw.
    transform().setLocalPosition(glm::vec3(0));
    if (!m_flashInstance && flash) {
        m_flashInstance = flash->instantiate(transform().position(), engine::kNoRotation);
    }
    FlashPlay();
    if (UseCurve) {
        StartCurve();
    }
    // Playing an emitter starts those below it from their beginning too.
    for (engine::ParticleEmitter* const emitter : object().getComponentsInChildren<engine::ParticleEmitter>()) {
        if (emitter->object().parent() == nullptr ||
            emitter->object().parent()->getComponent<engine::ParticleEmitter>() == nullptr) {
            emitter->play();
        }
    }
}

void ProjectileMover::FlashPlay() {
    if (!m_flashInstance) {
        return;
    }
    if (engine::Object* const bullet = grandparent(object())) {
        // The flash takes place and direction from the bullet object, which stays at the launch
        // point while the projectile moves below it.
        m_flashInstance->transform().setForward(bullet->transform().forward());
        m_flashInstance->transform().setPosition(bullet->transform().position());
    }
    parkAfterPlaying(*m_flashInstance);
}

void ProjectileMover::StartCurve() {
    const glm::vec3 from = transform().position();
    // Without a target the throw goes straight up and comes down on its own start.
    const glm::vec3 to = m_target ? m_target->position() : from;
    // This also keeps out the values for which ParabolaPath throws.
    if (!(gravity1 < 0)) {
        // A flight of no length has no parabola: the projectile waits where it is for its end.
        path.reset();
        return;
    }
    path.emplace(from, to, height1, gravity1);
    // A projectile that has arrived stays at the end of its path until it is told to end.
    path->isClampStartEnd = true;
    if (Rotate) {
        transform().lookAt(path->GetPosition(path->time() + engine::frameTime().delta()));
    }
}

void ProjectileMover::UpdateCurve() {
    if (!path) {
        return;
    }
    const float step = engine::frameTime().delta();
    path->setTime(path->time() + step);
    transform().setPosition(path->position());
    if (Rotate) {
        // The point one step ahead gives the direction of flight. GetPosition does not clamp, so
        // even at the end of the path there is a point further along the curve to look at.
        transform().lookAt(path->GetPosition(path->time() + step));
    }
}

void ProjectileMover::OnPhysicsStep() {
    if (!m_bFly) {
        return;
    }
    if (UseCurve) {
        UpdateCurve();
    } else if (speed != 0) {
        // The turn comes first because the velocity is taken along the forward direction; this
        // makes the projectile home in on a moving target.
        if (m_target) {
            transform().lookAt(m_target->position());
        }
        if (rb) {
            rb->velocity = transform().forward() * speed;
        }
    }
    const int order = orderAbove(object());
    for (const engine::Handle<engine::Visual>& system : ps) {
        if (system) {
            system->sortingOrder = order;
        }
    }
}

void ProjectileMover::OnCollision(engine::Collider& /*other*/) {
    // Only a projectile that flies straight without a target ends at what it touches.
    if (!m_target && speed != 0) {
        OnEnd(glm::vec3(0));
    }
}

void ProjectileMover::OnEnd(const glm::vec3& position) {
    if (rb && rb->speculative) {
        rb->kinematic = true;
    }
    if (!m_hitInstance && hit) {
        m_hitInstance = hit->instantiate();
    }
    if (!m_hitInstance) {
        return;
    }
    placeHit(*m_hitInstance, position);
    parkAfterPlaying(*m_hitInstance);
    for (engine::ParticleEmitter* const emitter : m_hitInstance->getComponentsInChildren<engine::ParticleEmitter>()) {
        // Each emitter is ordered by its own depth, after placeHit has moved the instance.
        emitter->sortingOrder = orderAbove(emitter->object());
    }
    for (const engine::Handle<engine::Object>& detached : Detached) {
        if (detached) {
            detached->setParent(nullptr);
        }
    }
    m_bFly = false;
}

void ProjectileMover::placeHit(engine::Object& instance, const glm::vec3& position) {
    engine::Transform& place = instance.transform();
    // The zero vector stands for "no position given": the hit then shows at the target, or where
    // the projectile is when it has none.
    if (position != glm::vec3(0)) {
        place.setPosition(position);
    } else {
        place.setPosition(m_target ? m_target->position() : transform().position());
    }
    place.setLocalScale(glm::vec3(kHitScale));
    if (UseFirePointRotation) {
        // Half a turn about its own vertical axis makes the hit face back along the flight.
        place.setRotation(transform().rotation() * engine::fromEulerDegrees({0, 180, 0}));
    } else if (rotationOffset != glm::vec3(0)) {
        place.setEulerAngles(rotationOffset);
    }
}

void ProjectileMover::parkAfterPlaying(engine::Object& instance) {
    engine::ParticleEmitter* const emitter = mainEmitter(instance);
    // An instance without such an emitter has no playing time to wait for, so it stays where it
    // was put.
    if (emitter == nullptr) {
        return;
    }
    emitter->play();
    // The callback holds a handle, not a reference, because Remove may destroy the instance before
    // the effect has played out.
    const engine::Handle<engine::Object> parked = instance;
    callLater(emitter->duration, [parked] {
        if (parked) {
            parked->transform().setPosition(GameConfig::InvalidPosition);
        }
    });
}

void ProjectileMover::Remove() {
    // A handle is empty when its effect was never needed.
    for (const engine::Handle<engine::Object>& instance : {m_flashInstance, m_hitInstance}) {
        if (instance) {
            instance->destroy();
        }
    }
}

} // namespace kelvarra
