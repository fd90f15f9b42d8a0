#pragma once

#include "engine/world/Component.h"
#include "engine/world/Geometry.h"

#include <optional>

namespace kelvarra::engine {

/// Where a ray enters a shape.
struct SurfacePoint {
    float distance;
    glm::vec3 normal;
};

/// A shape that rays hit and bodies touch while the component is running. Its measures are local to its object.
class Collider : public Component {
public:
    glm::vec3 center{0};
    /// A trigger reports contacts but stops nothing.
    bool trigger = false;

    /// `ray` has a direction of length 1. A ray that starts inside does not hit.
    virtual std::optional<SurfacePoint> intersect(const Ray& ray) const = 0;
    /// The point of the shape nearest to `point`, which is `point` itself inside the shape.
    virtual glm::vec3 closestPoint(const glm::vec3& point) const = 0;

    glm::vec3 worldCenter() const;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    glm::vec3 size{1};

    std::optional<SurfacePoint> intersect(const Ray& ray) const override;
    glm::vec3 closestPoint(const glm::vec3& point) const override;

private:
    glm::vec3 worldHalfSize() const;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5F;

    std::optional<SurfacePoint> intersect(const Ray& ray) const override;
    glm::vec3 closestPoint(const glm::vec3& point) const override;

private:
    float worldRadius() const;
};

} // namespace kelvarra::engine
