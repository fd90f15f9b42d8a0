/*
 * Draws a beam between its own object and a target, and scales its texture and particles with its
 * length. aim stores the maker and the range and then shows the object; from there OnFrame asks
 * follow for the end point and the distance, moves the line, and has showHit place the effects.
 * When follow refuses, the object is deactivated until setTarget activates it again.
 * DisablePrepare stops this cycle by a flag that OnFrame checks.
 */
#include "view/bullets/LaserBeam.h"

#include "battle/units/BattleUnitObject.h"
#include "engine/render/Material.h"
#include "engine/world/Object.h"
#include "view/bullets/DrawOrder.h"
#include "view/bullets/HitPoint.h"

namespace kelvarra {

void LaserBeam::OnCreate() {
    Laser = object().getComponent<engine::LineVisual>();
    for (engine::ParticleEmitter* const emitter :
         object().getComponentsInChildren<engine::ParticleEmitter>(engine::Search::InactiveToo)) {
        Effects.emplace_back(emitter);
    }
}

void LaserBeam::setTarget(BattleUnitObject* target) {
    m_target = target;
    // Activating here also brings back a beam that OnFrame has hidden.
    object().setActive(target != nullptr);
    if (target == nullptr) {
        return;
    }
    for (const engine::Handle<engine::ParticleEmitter>& circle : Circles) {
        if (circle) {
            // The circles wait at speed zero until showHit sets it from the length of the beam.
            circle->startSpeed = 0;
        }
    }
}

void LaserBeam::aim(BattleUnitObject* maker, BattleUnitObject& target, float attackDistance) {
    m_maker = maker;
    AttackDistance = attackDistance;
    setTarget(&target);
}

void LaserBeam::OnFrame() {
    if (Laser) {
        // The beam's own material, since beams of one template differ in length.
        engine::Material& look = Laser->ownMaterial();
        // These repeats were computed at the end of an earlier frame, or are the initial ones.
        look.pictureLayout.scale = {Length.x, Length.y};
        look.noiseLayout.scale = {Length.z, Length.w};
    }
    if (!Laser || UpdateSaver) {
        return;
    }
    const glm::vec3 from = transform().position();
    float distance = 0;
    if (!follow(distance)) {
        object().setActive(false);
        return;
    }
    Laser->points = {from, hitPoint};
    showHit(distance);
    Length.x = MainTextureLength * distance;
    Length.z = NoiseTextureLength * distance;
    // The line is switched on only after it has its points, so it does not show at an old place.
    // LaserSaver lets this happen once.
    if (!Laser->enabled() && !LaserSaver) {
        LaserSaver = true;
        Laser->setEnabled(true);
    }
}

bool LaserBeam::follow(float& distance) {
    // A beam without a maker skips this check and is bound only by its target and the range.
    if (m_maker != nullptr && !m_maker->CanAttack()) {
        return false;
    }
    if (m_target != nullptr) {
        if (m_target->m_bKilled) {
            return false;
        }
        // Without an anchor the beam keeps aiming at the last hit point.
        if (const engine::Transform* const anchor = hitPointOf(*m_target)) {
            hitPoint = anchor->position();
            if (engine::Object* const parent = object().parent()) {
                parent->transform().lookAt(hitPoint);
            }
        }
    }
    distance = glm::length(hitPoint - transform().position());
    // A target exactly at the attack distance is still in range.
    return distance <= AttackDistance;
}

void LaserBeam::showHit(float distance) {
    if (HitEffect) {
        HitEffect->transform().setPosition(hitPoint + glm::vec3(0, HitOffset, 0));
        HitEffect->transform().setRotation(engine::kNoRotation);
        const int order = orderAbove(*HitEffect);
        for (engine::ParticleEmitter* const emitter : HitEffect->getComponentsInChildren<engine::ParticleEmitter>()) {
            emitter->sortingOrder = order;
        }
    }
    for (const engine::Handle<engine::ParticleEmitter>& effect : Effects) {
        // Only idle emitters are started; playing them in each frame would keep restarting their
        // effect.
        if (effect && !effect->playing()) {
            effect->play();
        }
    }
    for (const engine::Handle<engine::ParticleEmitter>& circle : Circles) {
        if (circle) {
            // With speed 4 and maxDistance 10, a beam of length 5 gives a start speed of 2. A beam
            // longer than maxDistance goes above speed, as nothing is clamped.
            circle->startSpeed = distance / maxDistance * speed;
        }
    }
}

void LaserBeam::DisablePrepare() {
    if (Laser) {
        Laser->setEnabled(false);
    }
    // With this flag set OnFrame returns early, and so does not restart the emitters that are
    // stopped below.
    UpdateSaver = true;
    for (const engine::Handle<engine::ParticleEmitter>& effect : Effects) {
        if (effect && effect->playing()) {
            effect->stop();
        }
    }
}

} // namespace kelvarra
