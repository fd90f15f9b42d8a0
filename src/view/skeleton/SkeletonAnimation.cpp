#include "view/skeleton/SkeletonAnimation.h"

#include "engine/world/Object.h"

namespace kelvarra {

SkeletonAnimation* SkeletonAnimation::on(engine::Object& object) {
    return object.getComponent<SkeletonAnimation>();
}

void SkeletonAnimation::OnCreate() {
    apply();
}

void SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    m_current = {std::string(name), loop, 0};
    m_queue.clear();
    m_windowStart = 0;
    m_windowEnd = -1;
    apply();
}

void SkeletonAnimation::queue(std::string_view name, bool loop, float delay) {
    if (m_current.name.empty()) {
        m_current = {std::string(name), loop, delay};
    } else {
        m_queue.push_back({std::string(name), loop, delay});
    }
    apply();
}

std::vector<std::string> SkeletonAnimation::queued() const {
    std::vector<std::string> names;
    for (const Entry& entry : m_queue) {
        names.push_back(entry.name);
    }
    return names;
}

void SkeletonAnimation::clearTracks() {
    m_current = {};
    m_queue.clear();
    apply();
}

void SkeletonAnimation::setToSetupPose() {
    apply();
}

float SkeletonAnimation::trackTime() const {
    return m_windowStart;
}

float SkeletonAnimation::animationEnd() const {
    return m_windowEnd;
}

void SkeletonAnimation::setAnimationWindow(float start, float end) {
    m_windowStart = start;
    m_windowEnd = end;
    apply();
}

void SkeletonAnimation::setSkin(std::string_view name) {
    m_skin = name;
    apply();
}

bool SkeletonAnimation::replaceData(const std::string& /*folder*/, const std::string& /*name*/) {
    return false;
}

void SkeletonAnimation::setTimeScale(float timeScale) {
    m_timeScale = timeScale;
    apply();
}

void SkeletonAnimation::setStateTimeScale(float timeScale) {
    m_stateTimeScale = timeScale;
    apply();
}

void SkeletonAnimation::setColor(const engine::Color& color) {
    m_color = color;
    apply();
}

void SkeletonAnimation::setAlpha(float alpha) {
    m_alpha = alpha;
    apply();
}

void SkeletonAnimation::setScaleX(float sign) {
    m_flipped = sign < 0;
    apply();
}

void SkeletonAnimation::setSortingOrder(int order) {
    m_sortingOrder = order;
    apply();
}

void SkeletonAnimation::setCastsShadow(bool casts) {
    m_castsShadow = casts;
    apply();
}

void SkeletonAnimation::apply() {}

} // namespace kelvarra
