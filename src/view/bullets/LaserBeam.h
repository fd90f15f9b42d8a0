#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/LineVisual.h"
#include "engine/world/Component.h"
#include "view/hooks/Laser.h"

#include <glm/vec4.hpp>

#include <vector>

namespace kelvarra {

/// A beam from its object to a unit's hit point, with a hit effect at the far end. It follows the target by itself
/// and hides for good when the target dies, goes beyond the attack distance or the maker can no longer attack, until
/// it is given a target again.
class LaserBeam : public engine::Component, public kelvarra::Laser {
public:
    engine::Handle<engine::Object> HitEffect;
    /// How far above the hit point the hit effect shows.
    float HitOffset = 0;
    /// The line of its own object, found when first enabled.
    engine::Handle<engine::LineVisual> Laser;
    /// Repeats of the picture and of the noise per unit of the beam's length.
    float MainTextureLength = 1;
    float NoiseTextureLength = 1;
    /// How often the line's picture repeats along and across it (x, y), and its noise (z, w): set from the beam's
    /// length each frame, and given to the line's material in the next.
    glm::vec4 Length{1, 1, 1, 1};
    bool LaserSaver = false;
    bool UpdateSaver = false;
    /// Every emitter below the beam, found when first enabled.
    std::vector<engine::Handle<engine::ParticleEmitter>> Effects;
    /// Emitters whose particles run faster for a longer beam.
    std::vector<engine::Handle<engine::ParticleEmitter>> Circles;
    float speed = 0;
    float maxDistance = 1;
    /// Where the beam last aimed.
    glm::vec3 hitPoint{0};
    BattleUnitObject* m_maker = nullptr;
    BattleUnitObject* m_target = nullptr;
    float AttackDistance = 0;

    BattleUnitObject* Maker() const { return m_maker; }
    void setMaker(BattleUnitObject* maker) { m_maker = maker; }
    BattleUnitObject* Target() const { return m_target; }
    /// Null hides the beam; a unit shows it.
    void setTarget(BattleUnitObject* target);

    void aim(BattleUnitObject* maker, BattleUnitObject& target, float attackDistance) override;
    /// Puts the beam out before it goes.
    void DisablePrepare();

    void OnCreate() override;
    void OnFrame() override;

private:
    /// Aims at the target's hit point; false when the beam must hide.
    bool follow(float& distance);
    void showHit(float distance);
};

} // namespace kelvarra
