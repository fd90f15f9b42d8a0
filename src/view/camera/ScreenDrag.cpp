/*
 * Sends each drag event either to the card hand or to the camera. The hand is asked again at every
 * event, so a drag can change hands midway. For the camera, the begin event stores the ground
 * point under the pointer, and each later event requests the displacement from it through
 * CameraMove.
 */
#include "view/camera/ScreenDrag.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "view/Layers.h"
#include "view/camera/CameraMove.h"
#include "view/camera/CameraPorts.h"

namespace kelvarra {

void ScreenDrag::OnCreate() {
    m_bDraging = false;
    mask = layers::kGroundMask;
}

bool ScreenDrag::handles(engine::PointerEventKind kind) const {
    using Kind = engine::PointerEventKind;
    return kind == Kind::DragBegin || kind == Kind::Drag || kind == Kind::DragEnd;
}

void ScreenDrag::onPointer(engine::PointerEventKind kind, const engine::PointerData& data) {
    switch (kind) {
    case engine::PointerEventKind::DragBegin:
        OnBeginDrag(data.position);
        break;
    case engine::PointerEventKind::Drag:
        OnDrag(data.position);
        break;
    case engine::PointerEventKind::DragEnd:
        OnEndDrag(data.position);
        break;
    default:
        break;
    }
}

bool ScreenDrag::cardTakesDrag() const {
    return m_hand != nullptr && m_hand->takesDrag();
}

void ScreenDrag::OnBeginDrag(const glm::vec2& pointer) {
    if (cardTakesDrag()) {
        m_hand->OnBeginDrag(pointer);
        return;
    }
    if (isForbidden(pointer)) {
        return;
    }
    m_bDraging = true;
    m_v3BeginPosition = groundUnder(pointer);
}

void ScreenDrag::OnDrag(const glm::vec2& pointer) {
    if (cardTakesDrag()) {
        m_hand->OnDrag(pointer);
        return;
    }
    if (m_bDraging) {
        // Measured from the start, not from the last event, because the camera moves in between:
        // if the start was at x 2 and the pointer is now over x 5, the camera is moved by -3 and
        // the pointer is over 2 again.
        CameraMove::CameraMoveDirection(groundUnder(pointer) - m_v3BeginPosition);
    }
}

void ScreenDrag::OnEndDrag(const glm::vec2& pointer) {
    if (cardTakesDrag()) {
        m_hand->OnEndDrag(pointer);
        // Also ends a camera drag that began before the card took over. Left set, the flag would
        // let a later drag that begins in the forbidden rectangle move the camera from the old
        // start point.
        m_bDraging = false;
        return;
    }
    if (m_bDraging) {
        // Drops a displacement that no frame has used yet, so the camera stops with the release.
        CameraMove::ClearCameraMoveDirection();
        m_bDraging = false;
    }
}

bool ScreenDrag::isForbidden(const glm::vec2& pointer) const {
    const engine::UiRect* const rect = forbidInDrag ? forbidInDrag->getComponent<engine::UiRect>() : nullptr;
    // Without the object or its rectangle no place is forbidden.
    return rect != nullptr && rect->containsScreenPoint(pointer);
}

glm::vec3 ScreenDrag::groundUnder(const glm::vec2& pointer) {
    const engine::Camera* const camera = engine::Camera::main();
    if (camera == nullptr) {
        return glm::vec3(0);
    }
    clickRay = camera->screenRay(pointer);
    const std::optional<engine::RayHit> hit = engine::physics().raycast(clickRay, engine::Physics::kUnlimited, mask);
    return hit ? glm::vec3(hit->point.x, 0, hit->point.z) : glm::vec3(0);
}

} // namespace kelvarra
