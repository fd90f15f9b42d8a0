#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Visual.h"
#include "engine/world/Component.h"
#include "view/bullets/ParabolaPath.h"

#include <optional>
#include <vector>

namespace kelvarra {

/// Flies the visible projectile of a bullet by itself, straight or along a parabola, with a muzzle flash at the start
/// and a hit effect at the end. It is not kept in step with the simulated bullet beyond its start and its end.
class ProjectileMover : public engine::Component {
public:
    /// A parabola's height and gravity are given for a flight of this length, and scaled for others.
    static constexpr float kReferenceDistance = 6.4F;

    /// Units a second, for a straight flight.
    float speed = 15;
    /// Turns the hit effect to the projectile's rotation, half a turn about y.
    bool UseFirePointRotation = false;
    /// Degrees: the hit effect's rotation when not zero.
    glm::vec3 rotationOffset{0};
    std::shared_ptr<engine::ObjectTemplate> hit;
    std::shared_ptr<engine::ObjectTemplate> flash;
    /// Children that stay behind where the flight ends.
    std::vector<engine::Handle<engine::Object>> Detached;
    bool UseCurve = false;
    /// On a parabola, face the way it goes.
    bool Rotate = true;
    /// Emitters that are drawn just over the projectile's depth.
    std::vector<engine::Handle<engine::Visual>> ps;
    float height = 6;
    float gravity = -9.8F;
    /// This flight's height and gravity.
    float height1 = 0;
    float gravity1 = 0;

    engine::Handle<engine::Transform> m_target;
    bool m_bFly = false;
    engine::Handle<engine::Object> m_flashInstance;
    engine::Handle<engine::Object> m_hitInstance;
    engine::Handle<engine::RigidBody> rb;
    bool m_bIsKinematic = false;
    std::optional<ParabolaPath> path;

    engine::Transform* Target() const { return m_target.get(); }
    /// Also stops the projectile's own collider, which only ends a flight without a target.
    void setTarget(engine::Transform* target);

    void ProjectileStart();
    void FlashPlay();
    void StartCurve();
    void UpdateCurve();
    /// Shows the hit at `position`, or at the target when it is the origin.
    void OnEnd(const glm::vec3& position);
    void Remove();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnCollision(engine::Collider& other) override;
    void OnTrigger(engine::Collider& other) override { OnCollision(other); }

private:
    void placeHit(engine::Object& instance, const glm::vec3& position);
    /// Parks an instance off screen once its emitter has played.
    void parkAfterPlaying(engine::Object& instance);
};

} // namespace kelvarra
