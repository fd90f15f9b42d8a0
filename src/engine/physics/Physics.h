#pragma once

#include "engine/physics/Colliders.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace kelvarra::engine {

class RigidBody;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr bool hasLayer(LayerMask mask, int layer) {
    return ((mask >> static_cast<unsigned>(layer)) & 1U) != 0;
}

struct RayHit {
    glm::vec3 point{0};
    /// Of length 1.
    glm::vec3 normal{0};
    float distance = 0;
    Handle<Collider> collider;
};

/// Ray casts against the running colliders, and the motion and contacts of the running bodies.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static constexpr glm::vec3 kGravity{0, -9.81F, 0};

    /// The nearest hit on an object of one of the layers; the direction may have any length but 0.
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = kAllLayers) const;

    /// Moves the bodies by one physics step, then reports the contacts that have begun.
    void step();

    void add(Collider& collider) { m_colliders.push_back(&collider); }
    void add(RigidBody& body) { m_bodies.push_back(&body); }
    void remove(Collider& collider) { std::erase(m_colliders, &collider); }
    void remove(RigidBody& body) { std::erase(m_bodies, &body); }

private:
    struct Contact {
        Handle<Collider> first;
        Handle<Collider> second;

        bool operator==(const Contact& other) const;
    };

    void move(RigidBody& body) const;
    void collide(RigidBody& body, std::vector<Contact>& contacts) const;

    std::vector<Collider*> m_colliders;
    std::vector<RigidBody*> m_bodies;
    std::vector<Contact> m_contacts;
};

} // namespace kelvarra::engine
