#pragma once

#include "engine/render/Pictures.h"
#include "engine/skeleton/Skeleton.h"

#include <functional>
#include <vector>

namespace kelvarra::engine {

/// Where the units of a figure land on the target: a world visual, a graphic in a rectangle or a card face.
struct FigurePlacement {
    /// From figure units (y up, feet at the origin) to pixels of the target.
    std::function<glm::vec2(float x, float y)> toPixels;
    /// Pixels that one figure unit covers, for the size at which parts are drawn.
    float pixelsPerUnit = 1;
};

/// Finds which sheet of an atlas holds a part: the first that has an element with that id.
class PartFinder {
public:
    /// The sheet's path, or null when no sheet has the part (which is logged once for each id).
    const std::string* sheetOf(const SkeletonAtlas& atlas, const std::string& part);

private:
    struct Known {
        const SkeletonAtlas* atlas;
        std::string part;
        const std::string* sheet;
    };
    std::vector<Known> m_known;
};

/// Puts a posed skeleton's parts on a draw list, one piece a part, back to front.
class SkeletonDrawing {
public:
    /// Draws the parts of `skeleton` whose slots `onlySlots` marks, or all shown parts when it is null.
    void draw(const Skeleton& skeleton, const SkeletonAtlas& atlas, Pictures& pictures, DrawList& list,
              const SortKey& key, const FigurePlacement& placement, const Color& tint, Shader shader,
              const std::vector<bool>* onlySlots = nullptr);

private:
    std::vector<Skeleton::DrawnPart> m_parts;
};

/// The finder that every drawing of this engine shares.
PartFinder& partFinder();

} // namespace kelvarra::engine
