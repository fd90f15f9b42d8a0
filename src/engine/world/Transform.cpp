/*
 * Stores a local position, rotation and scale and derives the world values by climbing through the
 * parents. The matrix is built on demand and marked stale by the setters, for the whole subtree. A
 * layout, when set, may decide x and y in place of the stored position, so other methods read
 * localPosition() and not the field.
 */
#include "engine/world/Transform.h"

#include "engine/world/Object.h"

namespace kelvarra::engine {

glm::vec3 unscaled(const glm::vec3& vector, const glm::vec3& scale) {
    // An axis scaled to zero yields 0 and not infinity or NaN.
    const auto divide = [](float value, float divisor) { return divisor != 0 ? value / divisor : 0; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

glm::vec3 Transform::localPosition() const {
    if (m_layout != nullptr) {
        if (const std::optional<glm::vec2> laid = m_layout->laidPoint()) {
            return {*laid, m_localPosition.z};
        }
    }
    return m_localPosition;
}

void Transform::setLocalPosition(const glm::vec3& position) {
    // If the layout accepts the point, it holds x and y, and only z is stored here.
    if (m_layout != nullptr && m_layout->layTo(position)) {
        m_localPosition.z = position.z;
    } else {
        m_localPosition = position;
    }
    invalidate();
}

void Transform::setLocalRotation(const glm::quat& rotation) {
    // Unit length is what lets setRotation and toLocal use the conjugate as the inverse.
    m_localRotation = glm::normalize(rotation);
    invalidate();
}

void Transform::setLocalScale(const glm::vec3& scale) {
    m_localScale = scale;
    invalidate();
}

glm::quat Transform::rotation() const {
    return parent() != nullptr ? parent()->rotation() * m_localRotation : m_localRotation;
}

glm::vec3 Transform::scale() const {
    return parent() != nullptr ? parent()->scale() * m_localScale : m_localScale;
}

void Transform::setPosition(const glm::vec3& position) {
    setLocalPosition(parent() != nullptr ? parent()->toLocal(position) : position);
}

void Transform::setRotation(const glm::quat& rotation) {
    setLocalRotation(parent() != nullptr ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

void Transform::lookAt(const glm::vec3& point) {
    // A point at the transform's own position gives no direction, so the rotation stays.
    if (point != position()) {
        setForward(point - position());
    }
}

const glm::mat4& Transform::matrix() const {
    // While cachesMatrix() is false the flag stays set, and each call builds the matrix anew.
    if (std::exchange(m_stale, !cachesMatrix())) {
        glm::mat4 local = glm::mat4_cast(m_localRotation);
        for (glm::length_t axis = 0; axis < 3; ++axis) {
            // Scaling the columns of the rotation makes the scale act before the turn.
            local[axis] *= m_localScale[axis];
        }
        local[3] = glm::vec4(localPosition(), 1);
        m_matrix = parent() != nullptr ? parent()->matrix() * local : local;
    }
    return m_matrix;
}

// Undoes the parents first, then position, rotation and scale. For a root at x = 1 with scale 2
// and no rotation, world x = 5 becomes (5 - 1) / 2 = 2.
glm::vec3 Transform::toLocal(const glm::vec3& worldPoint) const {
    const glm::vec3 inParent = parent() != nullptr ? parent()->toLocal(worldPoint) : worldPoint;
    return unscaled(glm::conjugate(m_localRotation) * (inParent - localPosition()), m_localScale);
}

const Transform* Transform::parent() const {
    const Object* const above = object().parent();
    return above != nullptr ? &above->transform() : nullptr;
}

void Transform::setLayout(PlaneLayout* layout) {
    if (layout == nullptr) {
        // Keeps the object where the layout last had it; this must run while m_layout is still
        // set.
        m_localPosition = localPosition();
    }
    m_layout = layout;
    refreshLaidOut();
    invalidate();
}

void Transform::refreshLaidOut() {
    const bool laidOut = m_layout != nullptr || (parent() != nullptr && parent()->m_laidOut);
    // Goes further down only on a change, since children depend on nothing above them but this
    // flag.
    if (std::exchange(m_laidOut, laidOut) != laidOut) {
        for (Object* child : object().children()) {
            child->transform().refreshLaidOut();
        }
    }
}

void Transform::invalidate() {
    // Stopping at a stale transform relies on its descendants being stale too. matrix() supports
    // this by building the parent's matrix along with its own.
    if (!std::exchange(m_stale, true)) {
        for (Object* child : object().children()) {
            child->transform().invalidate();
        }
    }
}

} // namespace kelvarra::engine
