/*
 * Wraps the engine's skeleton visual, sending animation calls to track 0 of its state and looks
 * such as order, shadow and transparency to the visual itself. Events of the state and completions
 * of the entries started here are passed on through the component's own signals. The name last
 * asked for is kept beside the track, and answers for it while the track is empty.
 */
#include "view/skeleton/SkeletonAnimation.h"

#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/world/Object.h"
#include "view/skeleton/SkeletalAnimUtils.h"

#include <algorithm>

namespace kelvarra {

SkeletonAnimation::SkeletonAnimation(engine::SkeletonVisual& visual) : m_visual(visual) {
    // The listener captures `this`, so OnDestroy has to remove it from a state that lives on.
    m_eventListener = state().events.add([this](const std::string& name, int value) { events(name, value); });
}

SkeletonAnimation* SkeletonAnimation::on(engine::Object& object) {
    if (auto* const own = object.getComponent<SkeletonAnimation>()) {
        return own;
    }
    auto* const visual = object.getComponent<engine::SkeletonVisual>();
    // The constructor uses the state at once, so a visual that has none yet cannot be wrapped.
    if (visual == nullptr || !visual->hasState()) {
        return nullptr;
    }
    return &object.addComponent<SkeletonAnimation>(*visual);
}

void SkeletonAnimation::OnDestroy() {
    // The visual may already be gone or have lost its state, and then there is nothing to
    // unsubscribe from.
    if (m_visual && m_visual->hasState()) {
        state().events.remove(m_eventListener);
    }
}

engine::Skeleton& SkeletonAnimation::state() const {
    return m_visual->state();
}

const engine::Skeleton& SkeletonAnimation::skeleton() const {
    return state();
}

bool SkeletonAnimation::has(std::string_view animation) const {
    return state().data().findAnimation(animation) != nullptr;
}

void SkeletonAnimation::watch(const std::shared_ptr<engine::TrackEntry>& entry) {
    // The entry is shared and may outlive this component, so its callback holds a handle and does
    // nothing once the component is destroyed.
    const engine::Handle<SkeletonAnimation> self(this);
    entry->onComplete = [self] {
        if (self) {
            self->completed();
        }
    };
}

void SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    // Recorded before the check, so that a name the figure lacks is remembered as well.
    m_asked = name;
    m_askedLoop = loop;
    if (has(name)) {
        watch(state().setAnimation(0, name, loop));
    } else {
        // An empty track makes currentAnimation fall back to `m_asked`; otherwise it would go on
        // naming the animation that played before.
        state().clearTrack(0);
    }
}

void SkeletonAnimation::queue(std::string_view name, bool loop, float delay) {
    if (has(name)) {
        // Only on an empty track does the queued name become the one asked for; behind a playing
        // animation the earlier request stands. A name the figure lacks changes nothing here,
        // unlike in setAnimation.
        if (state().current(0) == nullptr) {
            m_asked = name;
            m_askedLoop = loop;
        }
        watch(state().queue(0, name, loop, delay));
    }
}

// The result refers to the animation's own name or to `m_asked`, so it can change under a caller
// that holds it across setAnimation or clearTracks.
const std::string& SkeletonAnimation::currentAnimation() const {
    const auto entry = state().current(0);
    return entry != nullptr ? entry->animation->name : m_asked;
}

bool SkeletonAnimation::currentLoops() const {
    const auto entry = state().current(0);
    return entry != nullptr ? entry->loop : m_askedLoop;
}

void SkeletonAnimation::clearTracks() {
    // Without this the last name would still be reported as current after the tracks are emptied.
    m_asked.clear();
    state().clearTracks();
}

void SkeletonAnimation::setToSetupPose() {
    state().pose();
}

float SkeletonAnimation::trackTime() const {
    const auto entry = state().current(0);
    return entry != nullptr ? entry->time : 0;
}

float SkeletonAnimation::animationEnd() const {
    const auto entry = state().current(0);
    return entry != nullptr ? entry->end() : 0;
}

void SkeletonAnimation::setAnimationWindow(float start, float end) {
    if (const auto entry = state().current(0)) {
        entry->startTime = start;
        entry->endTime = end;
        // Time is only moved forward to the window: with a start of 0.4, an entry at 0.1 jumps to
        // 0.4 and one at 0.9 stays. Nothing here pulls it back to `end`.
        entry->time = std::max(entry->time, start);
    }
}

void SkeletonAnimation::setSkin(std::string_view name) {
    if (state().data().findSkin(name) != nullptr) {
        m_visual->setSkin(std::string(name));
    }
}

std::string SkeletonAnimation::skin() const {
    return state().skin() != nullptr ? state().skin()->name : std::string();
}

bool SkeletonAnimation::replaceData(const std::string& folder, const std::string& name) {
    const SkeletonAssets assets = SkeletalAnimUtils::LoadSkeleton(folder, name);
    // Checked before the visual is touched, so a failed load leaves the present figure whole.
    if (!assets) {
        return false;
    }
    m_visual->atlas = assets.atlas;
    m_visual->setSkeleton(assets.data);
    return true;
}

void SkeletonAnimation::setColor(const engine::Color& color) {
    // The tint lives in the state and the transparency of setAlpha in the visual's colour, so
    // setting one does not overwrite the other.
    state().color = color;
}

engine::Color SkeletonAnimation::color() const {
    return state().color;
}

void SkeletonAnimation::setAlpha(float alpha) {
    m_visual->color.a = alpha;
}

float SkeletonAnimation::alpha() const {
    return m_visual->color.a;
}

void SkeletonAnimation::setScaleX(float sign) {
    // Zero counts as facing right, and the size of the number is ignored: -3 gives the same as -1.
    // The state gets the same flip so that the two agree.
    m_visual->flipX = sign < 0;
    state().flipX = m_visual->flipX;
}

float SkeletonAnimation::scaleX() const {
    return m_visual->flipX ? -1.0F : 1.0F;
}

void SkeletonAnimation::setSortingOrder(int order) {
    m_visual->sortingOrder = order;
}

int SkeletonAnimation::sortingOrder() const {
    return m_visual->sortingOrder;
}

void SkeletonAnimation::setCastsShadow(bool casts) {
    m_visual->castsShadow = casts;
}

bool SkeletonAnimation::castsShadow() const {
    return m_visual->castsShadow;
}

void SkeletonAnimation::OnFrame() {
    // The two factors multiply: a pace of 1.5 slowed by 0.2 runs at 0.3. The setters only store
    // their values, so a change takes hold here.
    state().timeScale = m_timeScale * m_stateTimeScale;
}

// The caller keeps the three times between calls and must start `loopTime` at 0, which stands for
// no repeat yet. If mark 1 comes at 0.5 in an animation ending at 2 and mark 2 at 1.2, the window
// becomes 0.5 to 1.2 and `loopTime` 1.2. `endTime` stays at 2 for the caller, as nothing here
// reads it. Later passes over mark 1 are ignored, since `loopTime` is no longer 0.
void followLoopMark(SkeletonAnimation& skeleton, int value, float& startTime, float& endTime, float& loopTime) {
    if (value == 1 && loopTime == 0) {
        // Once the window repeats, the figure's end is the window's: the first mark tells the animation's own.
        startTime = skeleton.trackTime();
        endTime = skeleton.animationEnd();
    } else if (value == 2) {
        if (loopTime == 0) {
            loopTime = skeleton.trackTime();
        }
        // Runs at each mark 2, while `loopTime` keeps the moment of the first.
        skeleton.setAnimationWindow(startTime, skeleton.trackTime());
    }
}

} // namespace kelvarra
