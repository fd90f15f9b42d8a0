#pragma once

#include "engine/world/Component.h"

#include <glm/vec3.hpp>

#include <string>

namespace kelvarra {

class SkeletonAnimation;

/// Gives the skeletons inside an effect their team's skin: blue when the object two levels up (a bullet, say) is on
/// the local side, else red.
class AnimationSkinChange : public engine::Component {
public:
    void ChangeSkin(SkeletonAnimation* skeleton);
};

/// Makes a skeleton inside an effect when the effect is made, facing the camera, and plays it.
class AnimationReload : public engine::Component {
public:
    /// The skeleton's folder ("Animation/Bullets/orb/") and name.
    std::string Path;
    std::string FileName;
    glm::vec3 Position{0};
    /// Euler degrees.
    glm::vec3 Rotation{0};
    glm::vec3 Scale{1};
    std::string Animation = "animation";
    bool Loop = true;
    /// Chooses the skin when set.
    engine::Handle<AnimationSkinChange> Script;
    engine::Handle<SkeletonAnimation> m_skeletonAnimation;

    void OnCreate() override;
    /// The skin waits until the effect has found its place, below a bullet or elsewhere.
    void OnStart() override;

private:
    bool hasSkin(const std::string& skin) const;
};

} // namespace kelvarra
