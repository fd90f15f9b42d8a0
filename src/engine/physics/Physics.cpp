/*
 * Casts rays against the registered colliders and advances the registered bodies by fixed steps.
 * In a step, each body in turn is moved by `move` and then pushed clear by `collide`, which
 * gathers the touching pairs in one list for the whole step. Pairs absent from the previous step's
 * list are then reported to both objects. Callbacks run only after the loop over the bodies,
 * because disabling a body in one changes `m_bodies`.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/world/Object.h"

#include <algorithm>

namespace kelvarra::engine {
namespace {

/// Shapes this close count as touching, so that a resting body keeps its contact.
constexpr float kContactMargin = 1e-3F;

/// How far `own` must move to clear `other`, or nothing when they do not touch. Exact when `own` is a sphere.
std::optional<glm::vec3> separation(const Collider& own, const Collider& other) {
    const glm::vec3 center = own.worldCenter();
    const glm::vec3 nearest = other.closestPoint(center);
    if (glm::distance(own.closestPoint(nearest), nearest) > kContactMargin) {
        return std::nullopt;
    }
    // The centre lies inside `other`, so there is no direction to push along: the pair counts as
    // touching but nothing moves.
    if (nearest == center) {
        return glm::vec3(0);
    }
    constexpr float kWellOutside = 1000;
    const glm::vec3 outward = glm::normalize(center - nearest);
    // The point of `own` that reaches furthest into `other`, found as the one nearest to a point
    // far away on that side. A sphere of radius 0.5 centred 0.4 above a floor at height 0 has it
    // at -0.1, so the result is 0.1 upwards.
    const glm::vec3 deepest = own.closestPoint(center - outward * kWellOutside);
    return outward * std::max(glm::dot(nearest - deepest, outward), 0.0F);
}

void pushOut(RigidBody& body, const glm::vec3& offset) {
    // Normalising a zero offset would put NaN into the velocity.
    if (offset != glm::vec3(0)) {
        const glm::vec3 outward = glm::normalize(offset);
        body.transform().setPosition(body.transform().position() + offset);
        // Takes away only the speed into the obstacle: with `outward` (0, 1, 0), a velocity of (3,
        // -2, 0) becomes (3, 0, 0), while one that already leads away is kept.
        body.velocity -= outward * std::min(glm::dot(body.velocity, outward), 0.0F);
    }
}

void reportContact(const Handle<Collider>& own, const Handle<Collider>& other) {
    // Tested on each call, since callbacks of an earlier report may have run any code in between.
    if (own && other) {
        const auto callback = own->trigger || other->trigger ? &Component::OnTrigger : &Component::OnCollision;
        own->object().broadcast([&met = *other, callback](Component& component) { (component.*callback)(met); });
    }
}

} // namespace

bool Physics::Contact::operator==(const Contact& other) const {
    // The order does not matter, so a pair found from both of its bodies is one contact.
    return (first == other.first && second == other.second) || (first == other.second && second == other.first);
}

std::optional<RayHit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask layers) const {
    if (ray.direction == glm::vec3(0)) {
        return std::nullopt;
    }
    // Length 1 makes hit distances world units, comparable with `maxDistance`.
    const Ray unitRay{ray.origin, glm::normalize(ray.direction)};
    std::optional<RayHit> nearest;
    for (Collider* collider : m_colliders) {
        const auto hit = hasLayer(layers, collider->object().layer()) ? collider->intersect(unitRay) : std::nullopt;
        if (hit && hit->distance <= maxDistance && (!nearest || hit->distance < nearest->distance)) {
            nearest = RayHit{unitRay.at(hit->distance), hit->normal, hit->distance, collider};
        }
    }
    return nearest;
}

void Physics::step() {
    std::vector<Contact> contacts;
    for (RigidBody* body : m_bodies) {
        move(*body);
        collide(*body, contacts);
    }
    // A contact that lasts is in both lists and stays silent; one that ends drops out and is
    // reported again if it returns.
    const std::vector<Contact> before = std::exchange(m_contacts, contacts);
    for (const Contact& contact : contacts) {
        if (std::ranges::count(before, contact) == 0) {
            reportContact(contact.first, contact.second);
            reportContact(contact.second, contact.first);
        }
    }
}

void Physics::move(RigidBody& body) const {
    if (body.kinematic) {
        return;
    }
    if (body.gravity) {
        body.velocity += kGravity * Time::kPhysicsStep;
    }
    const glm::vec3 start = body.transform().position();
    const glm::vec3 way = body.velocity * Time::kPhysicsStep;
    const auto obstacle = body.speculative ? raycast({start, way}, glm::length(way)) : std::nullopt;
    const bool isStopped = obstacle && !obstacle->collider->trigger && &obstacle->collider->object() != &body.object();
    // The margin keeps the position just outside the surface, so that `separation` can still find
    // a direction when `collide` then pushes the shape clear.
    body.transform().setPosition(isStopped ? obstacle->point + obstacle->normal * kContactMargin : start + way);
}

void Physics::collide(RigidBody& body, std::vector<Contact>& contacts) const {
    for (Collider* own : body.object().getComponents<Collider>()) {
        for (Collider* other : m_colliders) {
            const bool canTouch = own->running() && &other->object() != &body.object();
            const auto offset = canTouch ? separation(*own, *other) : std::nullopt;
            if (!offset) {
                continue;
            }
            if (!body.kinematic && !own->trigger && !other->trigger) {
                // Moves the body at once, so the pairs that follow are tested from the corrected
                // position.
                pushOut(body, *offset);
            }
            if (const Contact contact{own, other}; std::ranges::count(contacts, contact) == 0) {
                contacts.push_back(contact);
            }
        }
    }
}

} // namespace kelvarra::engine
