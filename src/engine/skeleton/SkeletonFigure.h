#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonDrawing.h"

#include <memory>
#include <string>

namespace kelvarra::engine {

/// What a figure in the world and one in the interface share: the fields that templates set, the runtime that poses
/// it, made once the component is created, and its moving on in the animation phase.
class SkeletonFigure : public AnimatedFigure {
public:
    std::shared_ptr<SkeletonData> skeleton;
    std::shared_ptr<SkeletonAtlas> atlas;
    /// Empty: the first by alphabet.
    std::string skin;
    /// Plays on track 0 from the start.
    std::string animation;
    bool loop = true;
    bool flipX = false;

    /// The runtime that poses it; made when the component is created or its data first set. Throws
    /// std::logic_error before that.
    Skeleton& state();
    bool hasState() const { return m_state != nullptr; }

    /// Replaces the data, keeping the skin and the animations that the new data has too.
    void setSkeleton(std::shared_ptr<SkeletonData> data);

    /// Moves the animation on; the engine calls it in the animation phase.
    void advance(float seconds) final;

protected:
    /// The figure's part of its component's `OnCreate` and `OnDestroy`.
    void createFigure(Component& host);
    void destroyFigure();

    /// Names the figure in errors: "the skeleton visual of \"Hero\"".
    virtual std::string describe() const = 0;
    /// Runs after the runtime is made or given new data.
    virtual void posed() {}

    std::unique_ptr<Skeleton> m_state;
    SkeletonDrawing m_drawing;

private:
    void makeState();

    bool m_created = false;
};

} // namespace kelvarra::engine
