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
class Asset;
}

/// The animated skeleton of a unit view, as the views use it: one track of animations, a skin, a tint, a facing and a
/// draw order. It sits on the skeleton's object and drives the engine's skeleton visual beside it.
///
/// Asking for an animation or a skin that the skeleton lacks is logged and changes nothing, since a view's calls come
/// from inside the logic frame.
class SkeletonAnimation : public engine::Component {
public:
    /// `data` is the loaded skeleton; null stands for the skeleton visual that the object already carries.
    explicit SkeletonAnimation(std::shared_ptr<const engine::Asset> data = nullptr) : m_data(std::move(data)) {}

    /// The figure on `object`: the one it has, or one over the skeleton visual of its template. Null when it has
    /// neither.
    static SkeletonAnimation* on(engine::Object& object);

    /// Replaces what plays now.
    void setAnimation(std::string_view name, bool loop);
    /// Plays after the current animation completes, `delay` seconds later.
    void queue(std::string_view name, bool loop, float delay = 0);
    /// Empty while nothing plays.
    const std::string& currentAnimation() const { return m_current.name; }
    bool currentLoops() const { return m_current.loop; }
    /// The names waiting after the current one.
    std::vector<std::string> queued() const;
    void clearTracks();
    /// Back to the skeleton's rest pose.
    void setToSetupPose();

    /// Seconds into the current animation.
    float trackTime() const;
    /// Where the current animation ends, in seconds of the animation.
    float animationEnd() const;
    /// Plays only the part from `start` to `end` of the current animation.
    void setAnimationWindow(float start, float end);

    void setSkin(std::string_view name);
    /// Empty until one is set.
    const std::string& skin() const { return m_skin; }
    /// Swaps in the skeleton of the same name in `folder`, keeping the skin. False when it is missing.
    bool replaceData(const std::string& folder, const std::string& name);

    /// The pace of the unit's animations, its attack speed.
    void setTimeScale(float timeScale);
    float timeScale() const { return m_timeScale; }
    /// A factor over that pace, which the end of a battle slows.
    void setStateTimeScale(float timeScale);
    float stateTimeScale() const { return m_stateTimeScale; }
    /// Multiplies the parts' own colours.
    void setColor(const engine::Color& color);
    const engine::Color& color() const { return m_color; }
    /// The transparency of the whole figure, apart from its tint.
    void setAlpha(float alpha);
    float alpha() const { return m_alpha; }
    /// +1 faces right, −1 left.
    void setScaleX(float sign);
    float scaleX() const { return m_flipped ? -1.0F : 1.0F; }
    void setSortingOrder(int order);
    int sortingOrder() const { return m_sortingOrder; }
    void setCastsShadow(bool casts);
    bool castsShadow() const { return m_castsShadow; }

    /// The skeleton's named events with their values, as their moments pass.
    engine::Signal<const std::string&, int> events;
    /// Each time an animation reaches its end.
    engine::Signal<> completed;

    void OnCreate() override;

private:
    struct Entry {
        std::string name;
        bool loop = false;
        float delay = 0;
    };

    void apply();

    std::shared_ptr<const engine::Asset> m_data;
    Entry m_current;
    std::vector<Entry> m_queue;
    std::string m_skin;
    float m_timeScale = 1;
    float m_stateTimeScale = 1;
    engine::Color m_color = engine::Color::white();
    float m_alpha = 1;
    bool m_flipped = false;
    int m_sortingOrder = 0;
    bool m_castsShadow = false;
    float m_windowStart = 0;
    float m_windowEnd = -1;
};

} // namespace kelvarra
