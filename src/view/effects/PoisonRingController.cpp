/*
 * Stretches the ring's projector every frame and, when the logic clock has passed m_fNext, looks
 * for a spot for a fume. OnCreate lays out the screen points, placeFume draws and shifts them, and
 * outsideRing turns a screen point into a ground point or rejects it.
 */
#include "view/effects/PoisonRingController.h"

#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace kelvarra {
namespace {

glm::vec2 screenSize() {
    return engine::Camera::targetSize();
}

} // namespace

void PoisonRingController::OnCreate() {
    const glm::ivec2 size = engine::Camera::targetSize();
    const int w = size.x;
    const int h = size.y;
    m_list.clear();
    // A 1920 by 1080 target gives x of 320, 960 and 1600 and y of 180, 540 and 900.
    for (const int y : {h / 6, h / 2, (h / 6) * 5}) {
        for (const int x : {w / 6, w / 2, (w / 6) * 5}) {
            m_list.emplace_back(x, y, 0);
        }
    }
}

void PoisonRingController::OnFrame() {
    const float radius = GameData::g_fixPoisonRing.toFloat();
    if (projTransform) {
        projTransform->setLocalScale({radius + m_fMin, 1, 1});
    }
    if (m_fNext < GameData::g_fixGameLogicTime.toFloat()) {
        placeFume(radius);
    }
}

void PoisonRingController::placeFume(float radius) {
    if (m_list.empty() || fxs.empty()) {
        return;
    }
    // A sixth of the screen either way keeps a shifted point in its own grid cell: 320 becomes 0
    // to 640 on a width of 1920.
    const glm::vec2 jitter = screenSize() / 6.0F;
    // Shared by all the points drawn in this call, so there are at most ten shifted tries in all,
    // not ten for each point.
    int jitterTries = kAttempts;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The last point is never drawn.
        const glm::vec3 point =
            m_list[static_cast<std::size_t>(engine::random::below(0, static_cast<int>(m_list.size()) - 1))];
        if (!outsideRing(point, radius)) {
            continue;
        }
        while (jitterTries > 0) {
            --jitterTries;
            const float dx = engine::random::between(-jitter.x, jitter.x);
            const float dy = engine::random::between(-jitter.y, jitter.y);
            if (const std::optional<glm::vec3> ground = outsideRing(glm::vec2(point) + glm::vec2(dx, dy), radius)) {
                const auto& fume =
                    fxs[static_cast<std::size_t>(engine::random::below(0, static_cast<int>(fxs.size()) - 1))];
                if (engine::Object* const instance = fume ? fume->instantiate() : nullptr) {
                    instance->transform().setPosition(*ground);
                    instance->destroy(kFumeSeconds);
                }
                // Counted from the time that was due, not from now. If m_fNext is 0 at logic time
                // 7, it goes to 2, 4, 6 and 8 on successive frames until it has caught up.
                m_fNext += kAfterFume;
                return;
            }
        }
    }
    m_fNext += kAfterFailure;
}

std::optional<glm::vec3> PoisonRingController::outsideRing(const glm::vec2& screen, float radius) const {
    const engine::Camera* const camera = engine::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const std::optional<engine::RayHit> hit = engine::physics().raycast(camera->screenRay(screen), kRayLength, mask);
    // Distance is measured from the world's origin, and a point exactly on the radius counts as
    // inside.
    if (!hit || glm::length(hit->point) <= radius) {
        return std::nullopt;
    }
    return hit->point;
}

} // namespace kelvarra
