#pragma once

#include "engine/world/Component.h"
#include "engine/world/Geometry.h"

namespace kelvarra::engine {

/// An object's place: scaled, then rotated, then moved, relative to its parent. Every object has exactly one.
/// Whatever is not called local is in world space.
class Transform final : public Component {
public:
    const glm::vec3& localPosition() const { return m_localPosition; }
    const glm::quat& localRotation() const { return m_localRotation; }
    const glm::vec3& localScale() const { return m_localScale; }
    glm::vec3 localEulerAngles() const { return toEulerDegrees(m_localRotation); }
    void setLocalPosition(const glm::vec3& position);
    void setLocalRotation(const glm::quat& rotation);
    void setLocalScale(const glm::vec3& scale);
    void setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(fromEulerDegrees(degrees)); }

    glm::vec3 position() const { return matrix()[3]; }
    glm::quat rotation() const;
    /// The product of the scales down to here, which is exact while no scaled ancestor has a rotated child.
    glm::vec3 scale() const;
    glm::vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    void setPosition(const glm::vec3& position);
    void setRotation(const glm::quat& rotation);
    void setEulerAngles(const glm::vec3& degrees) { setRotation(fromEulerDegrees(degrees)); }

    glm::vec3 right() const { return rotation() * kRight; }
    glm::vec3 up() const { return rotation() * kUp; }
    glm::vec3 forward() const { return rotation() * kForward; }
    void setForward(const glm::vec3& direction) { setRotation(lookRotation(direction)); }
    /// Turns forward toward `point`, unless that is this very position.
    void lookAt(const glm::vec3& point);

    /// From local space to world space.
    const glm::mat4& matrix() const;
    glm::vec3 toWorld(const glm::vec3& localPoint) const { return matrix() * glm::vec4(localPoint, 1); }
    /// An axis whose scale is zero gives 0.
    glm::vec3 toLocal(const glm::vec3& worldPoint) const;

private:
    friend class Object;

    const Transform* parent() const;
    void invalidate();

    glm::vec3 m_localPosition{0};
    glm::quat m_localRotation = kNoRotation;
    glm::vec3 m_localScale{1};
    /// While it is stale, so are the matrices of all descendants.
    mutable glm::mat4 m_matrix{1};
    mutable bool m_stale = true;
};

/// Component-wise division in which a zero divisor gives 0.
glm::vec3 unscaled(const glm::vec3& vector, const glm::vec3& scale);

} // namespace kelvarra::engine
