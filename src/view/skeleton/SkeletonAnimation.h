#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Color.h"
#include "engine/world/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarra {

namespace engine {
class Skeleton;
class SkeletonVisual;
struct TrackEntry;
} // namespace engine

/// The animated figure of a unit view, as the views use it: one track of animations, a skin, a tint, a facing and a
/// draw order. It sits on the figure's object beside the engine's skeleton visual, which draws and moves the figure;
/// this sets the figure's pace in every frame.
///
/// Asking for an animation or a skin that the figure lacks changes nothing, since a view's calls come from inside the
/// logic frame; the name asked for still counts as the current one, so that a missing idle loop is not asked for again
/// in every frame.
class SkeletonAnimation : public engine::Component {
public:
    /// Over `visual`, which lies on the same object and has its skeleton.
    explicit SkeletonAnimation(engine::SkeletonVisual& visual);

    /// The figure on `object`: the one it has, or one over the skeleton visual of its template. Null when it has
    /// neither.
    static SkeletonAnimation* on(engine::Object& object);

    engine::SkeletonVisual& visual() const { return *m_visual; }
    const engine::Skeleton& skeleton() const;

    /// Replaces what plays now.
    void setAnimation(std::string_view name, bool loop);
    /// Plays after the current animation completes, `delay` seconds later; at once when nothing plays.
    void queue(std::string_view name, bool loop, float delay = 0);
    /// Empty while nothing plays.
    const std::string& currentAnimation() const;
    /// Whether the current animation loops.
    bool currentLoops() const;
    void clearTracks();
    /// Back to the figure's rest pose.
    void setToSetupPose();

    /// Seconds into the current animation; 0 while nothing plays.
    float trackTime() const;
    /// Where the current animation ends, in seconds of the animation.
    float animationEnd() const;
    /// Plays only the part from `start` to `end` of the current animation.
    void setAnimationWindow(float start, float end);

    void setSkin(std::string_view name);
    /// Empty while the figure has no skins.
    std::string skin() const;
    /// Swaps in the figure of the same name in `folder`, keeping the skin. False when it is missing.
    bool replaceData(const std::string& folder, const std::string& name);

    /// The pace of the unit's animations, its attack speed.
    void setTimeScale(float timeScale) { m_timeScale = timeScale; }
    float timeScale() const { return m_timeScale; }
    /// A factor over that pace, which the end of a battle slows.
    void setStateTimeScale(float timeScale) { m_stateTimeScale = timeScale; }
    float stateTimeScale() const { return m_stateTimeScale; }
    /// Multiplies the parts' own colours.
    void setColor(const engine::Color& color);
    engine::Color color() const;
    /// The transparency of the whole figure, apart from its tint.
    void setAlpha(float alpha);
    float alpha() const;
    /// +1 faces right, −1 left.
    void setScaleX(float sign);
    float scaleX() const;
    void setSortingOrder(int order);
    int sortingOrder() const;
    void setCastsShadow(bool casts);
    bool castsShadow() const;

    /// The figure's named events with their values, as their moments pass.
    engine::Signal<const std::string&, int> events;
    /// Each time an animation reaches its end.
    engine::Signal<> completed;

    void OnFrame() override;
    void OnDestroy() override;

private:
    void watch(const std::shared_ptr<engine::TrackEntry>& entry);
    bool has(std::string_view animation) const;
    engine::Skeleton& state() const;

    engine::Handle<engine::SkeletonVisual> m_visual;
    int m_eventListener = 0;
    /// The last animation asked for, which the figure may lack.
    std::string m_asked;
    bool m_askedLoop = false;
    float m_timeScale = 1;
    float m_stateTimeScale = 1;
};

/// Follows a figure's "loop" marks, so that a held animation repeats only its middle: mark 1 notes where that part
/// starts, and the animation's own end, the first time; mark 2 notes when the first repeat came and plays only the
/// part between the two marks from then on.
void followLoopMark(SkeletonAnimation& skeleton, int value, float& startTime, float& endTime, float& loopTime);

} // namespace kelvarra
