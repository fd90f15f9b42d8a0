/*
 * Lets boxes and spheres take part in physics while they are enabled, and answers ray hits and
 * closest points in world space from the current transform. Both ray tests return the first
 * surface met from outside; a ray that starts inside gets no hit.
 */
#include "engine/physics/Colliders.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/world/Transform.h"

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {

glm::vec3 Collider::worldCenter() const {
    return transform().toWorld(center);
}

void Collider::OnEnable() {
    physics().add(*this);
}

void Collider::OnDisable() {
    physics().remove(*this);
}

glm::vec3 BoxCollider::worldHalfSize() const {
    return glm::abs(size * transform().scale()) / 2.0F;
}

std::optional<SurfacePoint> BoxCollider::intersect(const Ray& ray) const {
    const glm::quat rotation = transform().rotation();
    const glm::vec3 origin = glm::conjugate(rotation) * (ray.origin - worldCenter());
    const glm::vec3 direction = glm::conjugate(rotation) * ray.direction;
    const glm::vec3 half = worldHalfSize();

    // The ray is inside the box while it is between all three pairs of faces.
    SurfacePoint entry{-Physics::kUnlimited, {}};
    float exit = Physics::kUnlimited;
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces would divide by zero; it misses if it runs outside them,
        // and otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        // The face entered looks against the ray: from -3 along +1 with a half size of 1, entry is
        // at 2, exit at 4 and the normal is -1.
        const float facing = direction[axis] > 0 ? -1.0F : 1.0F;
        if (const float near = (facing * half[axis] - origin[axis]) / direction[axis]; near > entry.distance) {
            entry = {near, glm::vec3(0)};
            entry.normal[axis] = facing;
        }
        exit = std::min(exit, (-facing * half[axis] - origin[axis]) / direction[axis]);
    }
    if (entry.distance < 0 || entry.distance > exit) {
        return std::nullopt;
    }
    return SurfacePoint{entry.distance, rotation * entry.normal};
}

glm::vec3 BoxCollider::closestPoint(const glm::vec3& point) const {
    const glm::quat rotation = transform().rotation();
    const glm::vec3 local = glm::conjugate(rotation) * (point - worldCenter());
    const glm::vec3 clamped = glm::clamp(local, -worldHalfSize(), worldHalfSize());
    return clamped == local ? point : worldCenter() + rotation * clamped;
}

float SphereCollider::worldRadius() const {
    const glm::vec3 scale = glm::abs(transform().scale());
    // The largest scale wins, so the shape stays a sphere: scale (1, 2, -3) makes a radius of 0.5
    // into 1.5.
    return radius * std::max({scale.x, scale.y, scale.z});
}

std::optional<SurfacePoint> SphereCollider::intersect(const Ray& ray) const {
    const glm::vec3 toCenter = worldCenter() - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    // Needs a direction of length 1. A centre 5 ahead with radius 1 gives 1 - (25 - 25) = 1, and
    // so a hit at 4.
    const float halfChordSquared = worldRadius() * worldRadius() - (glm::dot(toCenter, toCenter) - along * along);
    if (halfChordSquared <= 0 || along < std::sqrt(halfChordSquared)) {
        return std::nullopt;
    }
    const float distance = along - std::sqrt(halfChordSquared);
    return SurfacePoint{distance, glm::normalize(ray.at(distance) - worldCenter())};
}

glm::vec3 SphereCollider::closestPoint(const glm::vec3& point) const {
    const glm::vec3 offset = point - worldCenter();
    const float distance = glm::length(offset);
    // With a radius of zero or more, a point at the very centre takes the first branch, so the
    // division never meets a zero distance.
    return distance <= worldRadius() ? point : worldCenter() + offset * (worldRadius() / distance);
}

} // namespace kelvarra::engine
