#pragma once

#include "engine/world/Component.h"
#include "engine/world/Geometry.h"

#include <optional>

namespace kelvarra::engine {

/// What lays an object out in its parent, so that its local x and y are a view of the layout's own state: an
/// interface element's rectangle, whose anchored position follows its parent's size. The object's transform asks it
/// for them every time and hands it every move; only z stays the transform's own.
class PlaneLayout {
public:
    /// The local x and y from the layout's state and the parent's shape now; none when the layout leaves the
    /// transform its own position (the root of a world canvas).
    virtual std::optional<glm::vec2> laidPoint() const = 0;
    /// Makes `laidPoint` give `local`, where the layout lets it; false leaves the transform its own position.
    virtual bool layTo(glm::vec2 local) = 0;

protected:
    ~PlaneLayout() = default;
};

/// An object's place: scaled, then rotated, then moved, relative to its parent. Every object has exactly one.
/// Whatever is not called local is in world space. An interface element's local x and y are its rectangle's (see
/// `PlaneLayout`), so that moving the transform, by a call or a tween, moves the element, and its world position is
/// its pivot in its canvas's units.
class Transform final : public Component {
public:
    glm::vec3 localPosition() const;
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

    /// The layout that owns the local x and y, or null.
    PlaneLayout* layout() const { return m_layout; }

private:
    friend class Object;
    friend class Component;

    const Transform* parent() const;
    void invalidate();
    void setLayout(PlaneLayout* layout);
    /// Notes whether this transform or an ancestor's has a layout, for it and its descendants.
    void refreshLaidOut();
    /// A laid-out matrix depends on sizes that change without telling, so it is never cached.
    bool cachesMatrix() const { return !m_laidOut; }

    glm::vec3 m_localPosition{0};
    glm::quat m_localRotation = kNoRotation;
    glm::vec3 m_localScale{1};
    /// While it is stale, so are the matrices of all descendants.
    mutable glm::mat4 m_matrix{1};
    mutable bool m_stale = true;
    PlaneLayout* m_layout = nullptr;
    bool m_laidOut = false;
};

/// Component-wise division in which a zero divisor gives 0.
glm::vec3 unscaled(const glm::vec3& vector, const glm::vec3& scale);

} // namespace kelvarra::engine
