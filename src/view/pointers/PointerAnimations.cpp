/*
 * Builds looping tweens for fingers, frames and circles, and keeps a route arrow stretched between
 * two transforms. The tapping and pulsing components start their loops in OnCreate through the
 * shared helpers tap and pulse, after which the tween service moves them without any work per
 * frame. The route arrow uses no tween and recomputes its points after each frame.
 */
#include "view/pointers/PointerAnimations.h"

#include "engine/core/Engine.h"
#include "engine/render/LineVisual.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Object.h"
#include "view/feedback/Labels.h"

namespace kelvarra {
namespace {

constexpr float kTap = 0.7F;
constexpr float kPulse = 0.8F;
constexpr float kPulseGrowth = 1.3F;

/// Plays the two steps one after the other for ever.
engine::TweenHandle forever(const engine::Mortal& owner, const engine::TweenHandle& there,
                            const engine::TweenHandle& back) {
    // The moved transform is passed as the sequence's owner, which ties the endless loop to it.
    const std::shared_ptr<engine::Sequence> loop = engine::service<engine::Tweens>().sequence(&owner);
    loop->append(there).append(back);
    loop->setLoops(engine::Tween::kForever);
    return loop;
}

// The finger goes to `to` first and then back to `from`, 0.7 seconds each way, so one tap takes
// 1.4 seconds.
engine::TweenHandle tap(engine::Transform& finger, const glm::vec3& from, const glm::vec3& to) {
    engine::Tweens& tweens = engine::service<engine::Tweens>();
    return forever(finger, tweens.localMove(finger, to, kTap), tweens.localMove(finger, from, kTap));
}

engine::TweenHandle pulse(engine::Transform& target, float scale) {
    engine::Tweens& tweens = engine::service<engine::Tweens>();
    return forever(target, tweens.scale(target, glm::vec3(scale * kPulseGrowth), kPulse),
                   tweens.scale(target, glm::vec3(scale), kPulse));
}

} // namespace

void FingerAnimation::OnCreate() {
    if (Finger) {
        tap(*Finger, glm::vec3(0), {0.5F, -0.5F, 0});
    }
}

void FingerUIAnimation::OnCreate() {
    if (Finger) {
        tap(*Finger, glm::vec3(0), {0, -30, 0});
    }
    pulseFrame();
}

void FingerUIAnimation::pulseFrame() {
    if (Frame) {
        m_pulse = pulse(*Frame, Scale);
    }
}

void FingerUIAnimation::SetFrame(const std::string& frame, float scale) {
    // Stored before the frame is checked, because pulseFrame reads it whenever a frame is there.
    Scale = scale;
    if (!Frame) {
        return;
    }
    if (auto* const image = Frame->object().getComponent<engine::UiImage>()) {
        setPicture(*image, frame);
    }
    // The running pulse still aims at the old scale and would fight the new one, so it is stopped
    // first. The scale is set after that, which overwrites whatever size the stopped loop left.
    engine::service<engine::Tweens>().killOf(*Frame, true);
    Frame->setLocalScale(glm::vec3(scale));
    pulseFrame();
}

void RouteArrowStretch::OnAfterFrame() {
    auto* const arrow = object().getComponent<engine::RouteArrow>();
    // With an end missing the arrow keeps the points it last had.
    if (arrow == nullptr || !From || !To) {
        return;
    }
    const auto onGround = [this](const engine::Transform& end) {
        const glm::vec3 at = end.position();
        // Only x and z follow the transform; its own height is dropped, so the arrow stays flat
        // even when an end is raised.
        return glm::vec3(at.x, Height, at.z);
    };
    arrow->points = {onGround(*From), onGround(*To)};
}

void IndicatorAnimation::OnCreate() {
    if (Circle) {
        pulse(*Circle, 1);
    }
    if (Finger) {
        // Read before the tap begins to move the finger, since the loop returns to this place
        // rather than to zero.
        m_fingerStart = Finger->localPosition();
        tap(*Finger, m_fingerStart, m_fingerStart + glm::vec3(30, 30, 0));
    }
}

} // namespace kelvarra
