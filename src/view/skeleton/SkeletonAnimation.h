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
class SkeletonData;
struct TrackEntry;
} // namespace engine

/// The animated figure of a unit view, as the views use it: one track of animations, a skin, a tint, a facing and a
/// draw order. It sits on the figure's object and moves the figure's tracks in every frame.
///
/// Asking for an animation or a skin that the figure lacks changes nothing, since a view's calls come from inside the
/// logic frame; the name asked for still counts as the current one, so that a missing idle loop is not asked for again
/// in every frame.
class SkeletonAnimation : public engine::Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const engine::SkeletonData> data);
    ~SkeletonAnimation() override;

    /// The figure on `object`, null when it has none.
    static SkeletonAnimation* on(engine::Object& object);

    const engine::Skeleton& skeleton() const { return *m_skeleton; }

    /// Replaces what plays now.
    void setAnimation(std::string_view name, bool loop);
    /// Plays after the current animation completes, `delay` seconds later; at once when nothing plays.
    void queue(std::string_view name, bool loop, float delay = 0);
    /// Empty while nothing plays.
    const std::string& currentAnimation() const;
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
    void setAlpha(float alpha) { m_alpha = alpha; }
    float alpha() const { return m_alpha; }
    /// +1 faces right, −1 left.
    void setScaleX(float sign);
    float scaleX() const;
    void setSortingOrder(int order) { m_sortingOrder = order; }
    int sortingOrder() const { return m_sortingOrder; }
    void setCastsShadow(bool casts) { m_castsShadow = casts; }
    bool castsShadow() const { return m_castsShadow; }

    /// The figure's named events with their values, as their moments pass.
    engine::Signal<const std::string&, int> events;
    /// Each time an animation reaches its end.
    engine::Signal<> completed;

    void OnFrame() override;

private:
    void watch(const std::shared_ptr<engine::TrackEntry>& entry);
    bool has(std::string_view animation) const;

    std::unique_ptr<engine::Skeleton> m_skeleton;
    /// The last animation asked for, which the figure may lack.
    std::string m_asked;
    float m_timeScale = 1;
    float m_stateTimeScale = 1;
    float m_alpha = 1;
    int m_sortingOrder = 0;
    bool m_castsShadow = false;
};

} // namespace kelvarra
