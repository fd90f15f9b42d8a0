#pragma once

#include "engine/render/Visual.h"
#include "engine/skeleton/SkeletonFigure.h"

#include <memory>
#include <string>

namespace kelvarra::engine {

class SkeletonParts;

/// An animated figure in the world, standing in its object's x-y plane, feet at the origin, 100 skeleton units to a
/// world unit.
class SkeletonVisual final : public Visual, public SkeletonFigure {
public:
    void setSkin(const std::string& name);
    std::shared_ptr<TrackEntry> setAnimation(const std::string& name, bool loops, int track = 0);

    void draw(RenderContext& context) override;
    /// Around the bones of this frame's pose, with room for the parts on them.
    std::optional<Bounds> bounds() const override;
    float shadowWidth() const override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class SkeletonParts;

    std::string describe() const override;
    void posed() override { applyClaims(); }
    /// From figure units to pixels of the camera.
    FigurePlacement placementFor(const RenderContext& context) const;
    /// Leaves out the slots that the parts below draw.
    void applyClaims();

    std::vector<SkeletonParts*> m_claims;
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
