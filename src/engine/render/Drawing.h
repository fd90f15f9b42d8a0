#pragma once

#include "engine/render/Palette.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace kelvarra::engine {

/// What a drawing's root says of it, read without drawing anything.
struct DrawingFacts {
    glm::vec4 viewBox{};    ///< x, y, width, height in interface units
    glm::vec2 nativeSize{}; ///< the root's width and height, or its view box's
    glm::vec4 border{};     ///< `data-border`: left, top, right, bottom
};

/// A drawing made plain: only what a plain renderer knows, no `use` and no style variables.
struct PlainDrawing {
    DrawingFacts facts;
    /// The elements inside the root, in the drawing's units.
    std::string content;

    /// A whole document that shows `area` (x, y, width, height) of the content.
    std::string document(const glm::vec4& area) const;
};

/// The source of another drawing by its path ("Res/....png"); nothing when there is none.
using DrawingFiles = std::function<std::optional<std::string>(std::string_view path)>;

/// Turns the drawings of the content into plain SVG: resolves `var(--name)` from the palette, then the drawing's own
/// colours (with `-dark` and `-light` shades derived from any colour), and `<use>` of elements and whole files, of
/// this drawing or another, and of posed skeletons.
class DrawingFlattener {
public:
    DrawingFlattener(DrawingFiles files, SkeletonPainter painter);

    /// Throws std::runtime_error when the source is no drawing.
    static DrawingFacts facts(std::string_view source);

    /// The whole drawing. Throws std::runtime_error when it is no drawing.
    PlainDrawing whole(std::string_view source, const Palette& palette) const;
    /// The element `id` alone, without the transforms of its ancestors or its own, with the attributes it inherits.
    /// Its view box is the square of 1024 units around the joint. Throws std::runtime_error when there is no such
    /// element.
    PlainDrawing part(std::string_view source, std::string_view id, const Palette& palette) const;

private:
    DrawingFiles m_files;
    SkeletonPainter m_painter;
};

/// How far a part may reach from its joint, in interface units.
inline constexpr float kPartReach = 512;

} // namespace kelvarra::engine
