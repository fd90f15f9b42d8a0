#pragma once

#include "engine/world/Component.h"

#include <map>
#include <string>
#include <vector>

namespace kelvarra {

class BattleUnitObject;
class SkeletonAnimation;

/// A pooled skeleton that plays once above a transform, such as a hero that picks up a treasure.
class FloatAnimation : public engine::Component {
public:
    static constexpr float kHeight = 2;

    bool m_bFree = true;
    engine::Handle<SkeletonAnimation> m_skeletonAnimation;
    /// Followed while it lives; not owned.
    engine::Handle<engine::Transform> followTransform;

    bool Free() const { return m_bFree; }
    SkeletonAnimation* skeletonAnimation() const { return m_skeletonAnimation.get(); }
    /// Listens for the end of its animations and turns the object to face the battle camera.
    void setSkeletonAnimation(SkeletonAnimation& skeleton);

    /// Plays "open" once above `follow`; an empty `skin` keeps the skin of the last use.
    void Fly(engine::Transform& follow, const std::string& skin);
    void SetSkin(const std::string& skin);

    void OnFrame() override;

private:
    void landed();
};

/// The pools of floating skeletons, by animation name. Their objects go with the battle's scene.
class FloatAnimationUtils {
public:
    static inline std::map<std::string, std::vector<engine::Handle<FloatAnimation>>> m_cacheFloatAnimations;

    static void Show(const std::string& animation, engine::Transform& transform) { Show(animation, "", transform); }
    /// Plays the skeleton "Animation/Treasure/<animation>/" above `transform`.
    static void Show(const std::string& animation, const std::string& skin, engine::Transform& transform);
    /// Above the view object of `unit`, when it has one.
    static void ShowOver(const std::string& animation, const std::string& skin, const BattleUnitObject& unit);
    static void Clear() { m_cacheFloatAnimations.clear(); }

private:
    static FloatAnimation* freeAnimation(const std::string& animation);
};

} // namespace kelvarra
