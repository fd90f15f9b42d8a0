#pragma once

#include "engine/core/Handle.h"
#include "engine/world/Component.h"

#include <string>

namespace kelvarra {

namespace engine {
class UiSkeleton;
class UiText;
} // namespace engine

/// One tower of the adventure map: an animated interface figure with a name between two ornaments, and optionally a
/// player's head and a reward card. The scripts write the name, animation and skin; a change shows in the next frame
/// that has an animation to play.
class AdventureTowerView : public engine::Component {
public:
    static constexpr const char* kSkeletonFolder = "UIAnimation/";
    static constexpr const char* kSkeleton = "Magic_tower";
    /// Between the name and each ornament, in interface units.
    static constexpr int kOrnamentGap = 12;

    engine::Handle<engine::UiSkeleton> skeletonGraphic;
    /// Set in the template.
    engine::Handle<engine::UiText> lblName;
    /// Applied with the next name or animation.
    std::string Skin = "red";
    bool m_bDirty = false;

    const std::string& Name() const { return m_strName; }
    void setName(std::string name);
    const std::string& Animation() const { return m_strAnimation; }
    void setAnimation(std::string animation);

    /// Shows the head `head` in the frame `frame`, or hides both.
    void showHead(bool show, int head, int frame);
    void ShowRewardCard(bool show, int card_id);

    void OnCreate() override;
    void OnFrame() override;

private:
    void update();
    void placeOrnaments();

    std::string m_strAnimation;
    std::string m_strName;
};

} // namespace kelvarra
