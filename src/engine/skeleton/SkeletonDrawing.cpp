/*
 * Turns a posed skeleton into textured quads on a draw list. The pose yields the parts to show,
 * the shared finder names the sheet that holds a part, and the picture store supplies its texture
 * at the wanted size, from which one quad is built and added. The finder keeps its answers, hits
 * and misses alike, so the sheets' text is not searched again for the same atlas and part. A part
 * without a sheet or picture is skipped, and the rest are still drawn.
 */
#include "engine/skeleton/SkeletonDrawing.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/PictureAsset.h"

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {
namespace {

/// Whether the drawing's text has an element with the id, by its attribute as written.
bool hasElement(std::string_view drawing, const std::string& id) {
    for (const char quote : {'"', '\''}) {
        // The closing quote belongs to the pattern, so a search for "arm" passes over id="arm2".
        const std::string attribute = std::string("id=") + quote + id + quote;
        for (std::size_t at = drawing.find(attribute); at != std::string_view::npos;
             at = drawing.find(attribute, at + 1)) {
            // "data-id" or "gradient-id" is another attribute.
            if (at == 0 || drawing[at - 1] == ' ' || drawing[at - 1] == '\n' || drawing[at - 1] == '\t') {
                return true;
            }
        }
    }
    return false;
}

} // namespace

PartFinder& partFinder() {
    return Engine::current().service<PartFinder>();
}

const std::string* PartFinder::sheetOf(const SkeletonAtlas& atlas, const std::string& part) {
    for (const Known& known : m_known) {
        if (known.atlas == &atlas && known.part == part) {
            return known.sheet;
        }
    }
    const std::string* found = nullptr;
    for (const std::string& sheet : atlas.sheets()) {
        const auto drawing = Engine::current().assets().find<PictureAsset>(sheet);
        if (drawing && drawing->isDrawing() && hasElement(drawing->bytes(), part)) {
            found = &sheet;
            break;
        }
    }
    if (found == nullptr) {
        log::error("no sheet of the atlas " + atlas.name() + " has the part \"" + part + "\"");
    }
    // A miss is stored as null, which keeps later calls from searching and logging again.
    m_known.push_back({&atlas, part, found});
    return found;
}

void SkeletonDrawing::draw(const Skeleton& skeleton, const SkeletonAtlas& atlas, Pictures& pictures, DrawList& list,
                           const SortKey& key, const FigurePlacement& placement, const Color& tint, Shader shader,
                           const std::vector<bool>* onlySlots) {
    // Clearing keeps the vector's memory for the next frame.
    m_parts.clear();
    skeleton.collectParts(m_parts, onlySlots);
    PartFinder& finder = partFinder();
    for (const Skeleton::DrawnPart& part : m_parts) {
        const std::string* const sheet = finder.sheetOf(atlas, *part.part);
        if (sheet == nullptr) {
            continue;
        }
        // The part is drawn at the size the pose gives it, so that no texture is stretched far.
        const Affine& pose = part.placement;
        // The longer of the pose's two axes decides the size: a part stretched 2 by 1 at 0.5
        // pixels a unit is asked for at 1 pixel a unit.
        const float stretch = std::max(std::hypot(pose.a, pose.b), std::hypot(pose.c, pose.d));
        const Picture* const picture =
            pictures.part(*sheet, *part.part, placement.pixelsPerUnit * stretch, skeleton.palette());
        if (picture == nullptr) {
            continue;
        }
        // The picture's corners in part units, y up, from its top left clockwise.
        const float left = -picture->joint.x;
        // With the joint at (10, 30) in a picture of 40 by 50, x runs from -10 to 30 and y from 30
        // down to -20.
        const float top = picture->joint.y;
        const float right = picture->nativeSize.x - picture->joint.x;
        const float bottom = picture->joint.y - picture->nativeSize.y;
        const glm::vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const std::uint32_t colour = (part.color * tint).packed();
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            const glm::vec2& corner = corners[i];
            quad[i] = {placement.toPixels(pose.applyX(corner.x, corner.y), pose.applyY(corner.x, corner.y)), uvs[i],
                       colour};
        }
        // A slot's own shader wins over the caller's unless it is plain Alpha.
        list.addQuad(key, picture->texture, part.shader != Shader::Alpha ? part.shader : shader, quad);
    }
}

} // namespace kelvarra::engine
