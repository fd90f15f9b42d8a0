#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kelvarra::engine {
class Object;
}

namespace kelvarra::hand {

/// A hand slot's rectangle, anchored and pivoted at the middle of its left edge.
inline constexpr glm::vec2 kCardSize{160, 205};
inline constexpr glm::vec2 kCardAnchor{0, 0.5F};
/// The first slot's x, and the step to the next one, leftwards.
inline constexpr float kFirstCardX = 660;
inline constexpr float kCardStep = 165;
/// Where a card's root rests within its slot.
inline constexpr glm::vec3 kRootPosition{80, 0, 0};
/// Projectors show a reach a little larger than it is.
inline constexpr float kProjectorMargin = 1.12F;

/// The x of the local hand's slot `i`, from 0; `g_nMaxCards` gives the draw button's.
constexpr float slotX(int i) {
    return kFirstCardX - kCardStep * static_cast<float>(i);
}

} // namespace kelvarra::hand
