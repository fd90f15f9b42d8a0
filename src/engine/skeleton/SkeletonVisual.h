#pragma once

#include "engine/render/Visual.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonDrawing.h"

#include <memory>
#include <string>

namespace kelvarra::engine {

/// An animated figure in the world, standing in its object's x-y plane, feet at the origin, 100 skeleton units to a
/// world unit.
class SkeletonParts;

class SkeletonVisual final : public Visual, public AnimatedFigure {
public:
    std::shared_ptr<SkeletonData> skeleton;
    std::shared_ptr<SkeletonAtlas> atlas;
    /// Empty: the first by alphabet.
    std::string skin;
    /// Plays on track 0 from the start.
    std::string animation;
    bool loop = true;
    bool flipX = false;

    /// The runtime that poses it; made when the visual is created or its data first set. Throws std::logic_error
    /// before that.
    Skeleton& state();
    bool hasState() const { return m_state != nullptr; }

    /// Replaces the data, keeping the skin and the animations that the new data has too.
    void setSkeleton(std::shared_ptr<SkeletonData> data);
    void setSkin(const std::string& name);
    std::shared_ptr<TrackEntry> setAnimation(const std::string& name, bool loops, int track = 0);

    /// Moves the animation on; the engine calls it in the animation phase.
    void advance(float seconds) override;

    void draw(RenderContext& context) override;
    /// Around the bones of this frame's pose, with room for the parts on them.
    std::optional<Bounds> bounds() const override;
    float shadowWidth() const override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class SkeletonParts;

    /// From figure units to pixels of the camera.
    FigurePlacement placementFor(const RenderContext& context) const;
    void makeState();
    /// Leaves out the slots that the parts below draw.
    void applyClaims();

    std::unique_ptr<Skeleton> m_state;
    SkeletonDrawing m_drawing;
    std::vector<SkeletonParts*> m_claims;
    bool m_created = false;
};

/// Draws the named slots of its parent's skeleton, which then leaves them out, so that they can sort apart.
class SkeletonParts final : public Visual {
public:
    std::vector<std::string> slots;

    void draw(RenderContext& context) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SkeletonVisual;

    /// The parent's visual while this is enabled.
    Handle<SkeletonVisual> m_owner;
    /// By slot of the owner's data: drawn here.
    std::vector<bool> m_mine;
    SkeletonDrawing m_drawing;
};

/// Declares the skeleton assets and the two visuals.
void declareSkeletonTypes();

} // namespace kelvarra::engine
