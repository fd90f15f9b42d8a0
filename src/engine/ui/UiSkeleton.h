#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonDrawing.h"
#include "engine/ui/UiGraphic.h"

#include <memory>
#include <string>

namespace kelvarra::engine {

/// A figure in the interface, one skeleton unit to an interface unit, its feet at the rectangle's pivot.
class UiSkeleton final : public UiGraphic, public AnimatedFigure {
public:
    std::shared_ptr<SkeletonData> skeleton;
    std::shared_ptr<SkeletonAtlas> atlas;
    /// Empty: the first by alphabet.
    std::string skin;
    /// Plays on track 0 from the start.
    std::string animation;
    bool loop = true;
    bool flipX = false;

    /// The runtime that poses it. Throws std::logic_error while it has no skeleton.
    Skeleton& state();
    bool hasState() const { return m_state != nullptr; }
    /// Replaces the data, keeping the skin and the animations that the new data has too.
    void setSkeleton(std::shared_ptr<SkeletonData> data);

    void advance(float seconds) override;
    void build(UiDrawContext& context) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void makeState();

    std::unique_ptr<Skeleton> m_state;
    SkeletonDrawing m_drawing;
    bool m_created = false;
};

} // namespace kelvarra::engine
