#include "view/skeleton/SkeletonAnimation.h"

#include "engine/core/Engine.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/world/Object.h"
#include "view/skeleton/SkeletalAnimUtils.h"

namespace kelvarra {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const engine::SkeletonData> data)
    : m_skeleton(std::make_unique<engine::Skeleton>(std::move(data))) {
    m_skeleton->events.add([this](const std::string& name, int value) { events(name, value); });
}

SkeletonAnimation::~SkeletonAnimation() = default;

SkeletonAnimation* SkeletonAnimation::on(engine::Object& object) {
    return object.getComponent<SkeletonAnimation>();
}

bool SkeletonAnimation::has(std::string_view animation) const {
    return m_skeleton->data().findAnimation(animation) != nullptr;
}

void SkeletonAnimation::watch(const std::shared_ptr<engine::TrackEntry>& entry) {
    const engine::Handle<SkeletonAnimation> self(this);
    entry->onComplete = [self] {
        if (self) {
            self->completed();
        }
    };
}

void SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    m_asked = name;
    if (has(name)) {
        watch(m_skeleton->setAnimation(0, name, loop));
    } else {
        m_skeleton->clearTrack(0);
    }
}

void SkeletonAnimation::queue(std::string_view name, bool loop, float delay) {
    if (has(name)) {
        if (m_skeleton->current(0) == nullptr) {
            m_asked = name;
        }
        watch(m_skeleton->queue(0, name, loop, delay));
    }
}

const std::string& SkeletonAnimation::currentAnimation() const {
    const auto entry = m_skeleton->current(0);
    return entry != nullptr ? entry->animation->name : m_asked;
}

void SkeletonAnimation::clearTracks() {
    m_asked.clear();
    m_skeleton->clearTracks();
}

void SkeletonAnimation::setToSetupPose() {
    m_skeleton->pose();
}

float SkeletonAnimation::trackTime() const {
    const auto entry = m_skeleton->current(0);
    return entry != nullptr ? entry->time : 0;
}

float SkeletonAnimation::animationEnd() const {
    const auto entry = m_skeleton->current(0);
    return entry != nullptr ? entry->end() : 0;
}

void SkeletonAnimation::setAnimationWindow(float start, float end) {
    if (const auto entry = m_skeleton->current(0)) {
        entry->startTime = start;
        entry->endTime = end;
        entry->time = std::max(entry->time, start);
    }
}

void SkeletonAnimation::setSkin(std::string_view name) {
    if (m_skeleton->data().findSkin(name) != nullptr) {
        m_skeleton->setSkin(name);
    }
}

std::string SkeletonAnimation::skin() const {
    return m_skeleton->skin() != nullptr ? m_skeleton->skin()->name : std::string();
}

bool SkeletonAnimation::replaceData(const std::string& folder, const std::string& name) {
    const auto data = SkeletalAnimUtils::GetSkeletonDataAsset(folder, name);
    if (!data) {
        return false;
    }
    m_skeleton->setData(data);
    return true;
}

void SkeletonAnimation::setColor(const engine::Color& color) {
    m_skeleton->color = color;
}

engine::Color SkeletonAnimation::color() const {
    return m_skeleton->color;
}

void SkeletonAnimation::setScaleX(float sign) {
    m_skeleton->flipX = sign < 0;
}

float SkeletonAnimation::scaleX() const {
    return m_skeleton->flipX ? -1.0F : 1.0F;
}

void SkeletonAnimation::OnFrame() {
    m_skeleton->timeScale = m_timeScale * m_stateTimeScale;
    m_skeleton->update(engine::frameTime().delta());
}

} // namespace kelvarra
