/*
 * Paints a posed skeleton as SVG text and connects skeletons to an engine. Painting builds a
 * temporary skeleton, gives it the skin and animation asked for, collects its parts, and writes
 * one group for each part found, holding the part's flattened content under the matrix of its
 * pose. Installing registers the decoders and hands the painter to the picture service, which can
 * then call back with a pose and a palette.
 */
#include "engine/skeleton/SkeletonSvg.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Drawing.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Pictures.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawing.h"
#include "engine/skeleton/SkeletonVisual.h"

#include <cstdio>

namespace kelvarra::engine {
namespace {

/// A number as SVG takes it, short and exact enough.
std::string number(float value) {
    char text[24];
    // Four significant digits: 0.70710678 becomes 0.7071 and 123.456 becomes 123.5.
    std::snprintf(text, sizeof text, "%.4g", static_cast<double>(value));
    return text;
}

/// A part's placement, which maps its units with y up into the figure's with y up, as an SVG matrix with y down.
std::string svgMatrix(const Affine& pose) {
    // Flipping y on both sides negates b, c and ty only. A quarter turn anticlockwise (a 0, b 1, c
    // -1, d 0) moved by (5, 20) gives matrix(0 -1 1 0 5 -20).
    return "matrix(" + number(pose.a) + " " + number(-pose.b) + " " + number(-pose.c) + " " + number(pose.d) + " " +
           number(pose.tx) + " " + number(-pose.ty) + ")";
}

} // namespace

std::string paintSkeleton(Assets& assets, const SkeletonPose& pose, const Palette& palette) {
    const auto data = assets.find<SkeletonData>(pose.skeleton);
    const auto atlas = assets.find<SkeletonAtlas>(atlasPathOf(pose.skeleton));
    if (!data || !atlas) {
        log::error("a drawing shows " + pose.skeleton + ", which is missing or has no atlas beside it");
        return {};
    }
    std::vector<Skeleton::DrawnPart> parts;
    Skeleton skeleton(data);
    const bool posed = log::guarded([&] {
        if (!pose.skin.empty()) {
            skeleton.setSkin(pose.skin);
        }
        if (!pose.animation.empty()) {
            skeleton.setAnimation(0, pose.animation, false);
            // The animation starts at zero and does not loop, so one update by the pose's time
            // reaches the wanted moment.
            skeleton.update(pose.time);
        }
        skeleton.collectParts(parts);
    });
    if (!posed) {
        return {};
    }
    Palette colours = palette;
    for (const auto& [name, colour] : skeleton.palette()) {
        // Names that only the caller's palette has are kept.
        colours[name] = colour;
    }
    // Each part as its sheet draws it alone, with what it inherits there (a shared outline), and placed by its bone.
    const DrawingFlattener flattener(
        [&assets](std::string_view path) -> std::optional<std::string> {
            // Gives the flattener other drawings by path; nullopt tells it that there is none.
            const auto drawing = assets.find<PictureAsset>(path);
            return drawing ? std::optional<std::string>(drawing->bytes()) : std::nullopt;
        },
        nullptr);
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg">)";
    PartFinder& finder = partFinder();
    for (const Skeleton::DrawnPart& part : parts) {
        const std::string* const sheet = finder.sheetOf(*atlas, *part.part);
        const auto drawing = sheet != nullptr ? assets.find<PictureAsset>(*sheet) : nullptr;
        if (!drawing) {
            continue;
        }
        // A part that fails to flatten gives up the whole figure, unlike a part without a sheet,
        // which is merely left out.
        const bool drawn = log::guarded([&] {
            const PlainDrawing plain = flattener.part(drawing->bytes(), *part.part, colours);
            svg += R"(<g transform=")" + svgMatrix(part.placement) + '"';
            if (part.color.a < 1) {
                svg += R"( opacity=")" + number(part.color.a) + '"';
            }
            svg += ">" + plain.content + "</g>";
        });
        if (!drawn) {
            return {};
        }
    }
    return svg + "</svg>";
}

void installSkeletons(Engine& engine) {
    // Type declarations are shared by the whole process, so the static runs them once even with
    // several engines; the decoders and the painter below are set for each engine.
    static const bool declared = (declareSkeletonTypes(), true);
    (void)declared;
    registerSkeletonDecoders(engine.assets());
    engine.service<Pictures>().setSkeletonPainter([&engine](const SkeletonPose& pose, const Palette& palette) {
        return paintSkeleton(engine.assets(), pose, palette);
    });
}

} // namespace kelvarra::engine
