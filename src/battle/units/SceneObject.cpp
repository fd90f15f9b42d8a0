/*
 * Keeps an object's simulated place, held in fixed point, apart from the engine object that draws
 * it, which takes floats. Logic code writes the position, scale and rotation; updateRenderPosition
 * then blends the last and the present logic position and hands the result to drawAt, which also
 * serves setViewObjectPosition. Nothing here copies a drawn position back into the logic values.
 */
#include "battle/units/SceneObject.h"

#include "battle/GameData.h"
#include "battle/Ground.h"
#include "engine/world/Object.h"

#include <algorithm>

namespace kelvarra {

void SceneObject::updateRenderPosition(float interpolation) {
    if (m_bKilled || !m_viewObject) {
        return;
    }
    const glm::vec3 position = m_fixv3LogicPosition.ToVector3();
    // Both branches probe the ground under the present logic position, so while x and z are
    // blended the height is already that of the destination.
    if (interpolation != 0 && m_movable) {
        drawAt(between(m_fixv3LastPosition, m_fixv3LogicPosition, interpolation), groundHeight(position, kHighProbe));
    } else {
        drawAt(position, groundHeight(position, kLowProbe));
    }
}

glm::vec3 SceneObject::between(const FixVector3& from, const FixVector3& to, float fraction) {
    // From x = 2 to x = 4, a fraction of 0.25 gives 2.5; 1.5 is cut to 1 and gives 4.
    return from.ToVector3() + (to.ToVector3() - from.ToVector3()) * std::clamp(fraction, 0.0F, 1.0F);
}

void SceneObject::drawAt(glm::vec3 point, std::optional<float> height) {
    if (m_viewObject) {
        // Without a height the point keeps its own y, which is what setViewObjectPosition asks
        // for.
        m_viewObject->transform().setLocalPosition({point.x, height.value_or(point.y), point.z});
    }
}

glm::vec3 SceneObject::viewPosition() const {
    return m_viewObject ? m_viewObject->transform().position() : m_fixv3LogicPosition.ToVector3();
}

void SceneObject::SetLogicPosition(const FixVector3& pos, bool /*stop*/) {
    // The last position stays as it was, so the next interpolated draw glides here instead of
    // jumping.
    m_fixv3LogicPosition = pos;
}

void SceneObject::destroyViewObject() {
    if (m_viewObject) {
        m_viewObject->destroy(viewRemovalDelay());
    }
}

void SceneObject::setScale(const FixVector3& value) {
    m_fixv3LogicScale = value;
    if (m_viewObject) {
        m_viewObject->transform().setLocalScale(value.ToVector3());
    }
}

void SceneObject::setRotation(const FixVector3& value) {
    m_fixv3LogicRotation = value;
    if (m_viewObject) {
        m_viewObject->transform().setLocalEulerAngles(value.ToVector3());
        m_viewObject->setActive(true);
    }
}

void SceneObject::setVisible(bool value) {
    if (m_viewObject) {
        m_viewObject->setActive(value);
    }
}

void SceneObject::setViewObjectName(const std::string& name) {
    if (m_viewObject) {
        m_viewObject->setName(name);
    }
}

std::string SceneObject::getViewObjectName() const {
    return m_viewObject ? m_viewObject->name() : std::string();
}

void SceneObject::setViewObjectPosition(const FixVector3& position) {
    drawAt(position.ToVector3(), std::nullopt);
}

void SceneObject::setColor(float r, float g, float b) {
    if (m_viewObject) {
        GameData::stage().setSpriteColor(*m_viewObject, {r, g, b});
    }
}

} // namespace kelvarra
