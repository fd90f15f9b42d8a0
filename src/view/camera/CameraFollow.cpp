/*
 * Works out the battle camera's pose after each frame. OnAfterFrame reads the current pose, passes
 * it through nextPose, writes it back and then reports the new screen centre to the minimap. The
 * requests come from GameData, and nextPose serves the first that is set: a forced target, then a
 * drag, then following the hero or going to a chosen point. A zero vector stands for no request.
 * Init has to run first, since the speed, the offset and the ground mask are zero until then.
 */
#include "view/camera/CameraFollow.h"

#include "battle/GameData.h"
#include "battle/units/UnitHero.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "view/Layers.h"
#include "view/camera/CameraPorts.h"

#include <algorithm>

namespace kelvarra {
namespace {

constexpr glm::vec3 kInitialOffset{0, 15, -17};
constexpr float kInitialSpeed = 10;
/// The shortest and longest offsets that the wheel may give.
constexpr float kNearest = 10;
constexpr float kFarthest = 40;
constexpr float kWheelStep = 5;
/// A hero that has just appeared is followed even while it stands.
constexpr Fix64 kNewbornSeconds = 1;

bool isZero(const glm::vec3& vector) {
    return vector == glm::vec3(0);
}

template <class T>
T lerp(const T& from, const T& to, float factor) {
    // The clamp keeps a long frame from overshooting: at speed 10, a delta of 0.02 covers a fifth
    // of the remaining way, and 0.1 or more covers all of it.
    return from + (to - from) * std::clamp(factor, 0.0F, 1.0F);
}

/// The camera's place for looking at `ground` along `offset`.
glm::vec3 above(const glm::vec3& ground, const glm::vec3& offset) {
    return {ground.x + offset.x, offset.y, ground.z + offset.z};
}

} // namespace

CameraFollow* CameraFollow::OnMainCamera() {
    engine::Camera* const camera = engine::Camera::main();
    return camera != nullptr ? camera->object().getComponent<CameraFollow>() : nullptr;
}

void CameraFollow::FollowOnMainCamera(Player* player) {
    if (CameraFollow* const follower = OnMainCamera()) {
        follower->setPlayer(player);
    }
}

void CameraFollow::Init() {
    speed = kInitialSpeed;
    mask = layers::kGroundMask;
    offset = kInitialOffset;
    if (auto* const camera = object().getComponent<engine::Camera>()) {
        camera->orthographicSize = kInitialSize;
    }
}

void CameraFollow::OnAfterFrame() {
    auto* const camera = object().getComponent<engine::Camera>();
    Pose pose{transform().position(), camera != nullptr ? camera->orthographicSize : 0};
    pose = nextPose(pose, engine::frameTime().delta(), engine::service<engine::Input>().wheel());
    transform().setPosition(pose.position);
    if (camera != nullptr) {
        camera->orthographicSize = pose.orthographicSize;
        // The pose is written first, so that the ray is cast from this frame's camera.
        publishCenter(*camera);
    }
}

void CameraFollow::publishCenter(const engine::Camera& camera) const {
    if (m_miniMap == nullptr) {
        return;
    }
    const glm::ivec2 size = engine::Camera::targetSize();
    const engine::Ray ray = camera.screenRay({size.x / 2, size.y / 2});
    const std::optional<engine::RayHit> hit = engine::physics().raycast(ray, engine::Physics::kUnlimited, mask);
    m_miniMap->SetCenter(hit ? hit->point : glm::vec3(0));
}

CameraFollow::Pose CameraFollow::nextPose(Pose pose, float deltaTime, float wheel) {
    const glm::vec3 forced = GameData::g_v3CameraForceMoveTo;
    const glm::vec3 drag = GameData::g_v3CameraMoveDirection;
    if (!isZero(forced)) {
        pose.position = lerp(pose.position, above(forced, offset), speed * deltaTime);
        pose.orthographicSize = lerp(pose.orthographicSize, kForcedSize, deltaTime);
    } else if (!isZero(drag)) {
        pose.position -= glm::vec3(drag.x, 0, drag.z);
        m_bFollow = false;
        if (GameData::g_bRplayMode) {
            // In a replay decideToFollow turns following on again each frame, so only dropping the
            // player leaves the camera where the drag put it.
            m_player = nullptr;
        }
    } else {
        decideToFollow(pose.position);
        const UnitHero* const hero = m_player != nullptr ? m_player->m_hero : nullptr;
        if (m_bFollow && hero != nullptr && !hero->m_bKilled && hero->m_viewObject) {
            // An older chosen point is dropped, or the camera would leave for it as soon as the
            // hero stops.
            GameData::g_v3CameraMoveTo = {};
            pose.position = lerp(pose.position, above(hero->viewPosition(), offset), 2 * speed * deltaTime);
            zoomByWheel(wheel);
        } else if (const glm::vec3 moveTo = GameData::g_v3CameraMoveTo; !isZero(moveTo)) {
            pose.position = lerp(pose.position, moveTo + offset, speed * deltaTime);
        }
    }
    pose.position = clampToMap(pose.position);
    // Cleared on every path, so a drag moves the camera once, and one made during a forced move is
    // not kept for later.
    GameData::g_v3CameraMoveDirection = {};
    return pose;
}

void CameraFollow::decideToFollow(glm::vec3& position) {
    if (GameData::g_bRplayMode) {
        m_bFollow = true;
        return;
    }
    const UnitHero* const hero = m_player != nullptr ? m_player->m_hero : nullptr;
    if (hero == nullptr) {
        return;
    }
    if (!m_bInited) {
        m_bInited = true;
        position = above(hero->viewPosition(), offset);
    } else {
        // Decided anew each live frame, so a hero that moves takes the camera back after a drag.
        m_bFollow = hero->m_fixRenderMoveSpeed > Fix64::Zero || hero->m_fixActuallyDuration < kNewbornSeconds;
    }
}

void CameraFollow::zoomByWheel(float wheel) {
    const float length = glm::length(offset) + kWheelStep * wheel;
    // The starting offset is about 22.7 long, and three wheel units bring it to 37.7. A step past
    // either limit is refused whole, not cut to the limit, so a fourth unit changes nothing.
    if (length >= kNearest && length <= kFarthest) {
        offset = glm::normalize(offset) * length;
    }
}

glm::vec3 CameraFollow::clampToMap(glm::vec3 position) const {
    const glm::vec2 center = GameData::g_v2MapCenter;
    const glm::vec2 size = GameData::g_v2MapSize;
    // The margins are uneven because the view is: it shows more on the low-x side.
    position.x = std::min(position.x, center.x + size.x / 2 - 4.5F);
    position.x = std::max(position.x, center.x - size.x / 2 + 5.5F);
    // The ground point looked at is position.z less offset.z. With a depth of 40 about 0 and an
    // offset.z of -17, z stays from -34 to 0, and so that point from -17 to 17.
    position.z = std::max(position.z, center.y - size.y / 2 + offset.z + 3);
    position.z = std::min(position.z, center.y + size.y / 2 + offset.z - 3);
    return position;
}

void CameraFollow::OnDestroy() {
    // The request lives in GameData, not in this component, and would otherwise go on to pull the
    // next camera.
    GameData::g_v3CameraForceMoveTo = {};
}

} // namespace kelvarra
