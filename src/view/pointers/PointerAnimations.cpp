#include "view/pointers/PointerAnimations.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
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
    const std::shared_ptr<engine::Sequence> loop = engine::service<engine::Tweens>().sequence(&owner);
    loop->append(there).append(back);
    loop->setLoops(engine::Tween::kForever);
    return loop;
}

/// Moves an interface element's rectangle, or else the object's local position, from where it is when the move begins.
engine::TweenHandle moveLocal(engine::Transform& target, const glm::vec3& to, float seconds) {
    engine::Tweens& tweens = engine::service<engine::Tweens>();
    auto* const rect = target.object().getComponent<engine::UiRect>();
    if (rect == nullptr) {
        return tweens.localMove(target, to, seconds);
    }
    const engine::Handle<engine::UiRect> moved = *rect;
    const auto from = std::make_shared<glm::vec2>();
    const auto begin = [moved, from] {
        if (moved) {
            *from = moved->position;
        }
        return 0.0F;
    };
    const auto show = [moved, from, to](float share) {
        if (moved) {
            moved->position = *from + (glm::vec2(to) - *from) * share;
        }
    };
    return tweens.run(std::make_shared<engine::ValueTween>(rect->lifeline(), begin, 1, seconds, show));
}

/// Where `finger` stands now, in the units that `moveLocal` moves it in.
glm::vec3 localPlace(const engine::Transform& finger) {
    const auto* const rect = finger.object().getComponent<engine::UiRect>();
    return rect != nullptr ? glm::vec3(rect->position, 0) : finger.localPosition();
}

engine::TweenHandle tap(engine::Transform& finger, const glm::vec3& from, const glm::vec3& to) {
    return forever(finger, moveLocal(finger, to, kTap), moveLocal(finger, from, kTap));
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
    Scale = scale;
    if (!Frame) {
        return;
    }
    if (auto* const image = Frame->object().getComponent<engine::UiImage>()) {
        setPicture(*image, frame);
    }
    engine::service<engine::Tweens>().killOf(*Frame, true);
    Frame->setLocalScale(glm::vec3(scale));
    pulseFrame();
}

void IndicatorAnimation::OnCreate() {
    if (Circle) {
        pulse(*Circle, 1);
    }
    if (Finger) {
        m_fingerStart = localPlace(*Finger);
        tap(*Finger, m_fingerStart, m_fingerStart + glm::vec3(30, 30, 0));
    }
}

} // namespace kelvarra
