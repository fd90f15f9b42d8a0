/*
 * Draws one flat picture at `groundHeight`, then plain bands around it when `surround` is not
 * clear. `draw` takes the size from `halfSize`, builds two level axes from the object's turn, and
 * places each corner through them. `bounds` shares `halfSize`, so a change of size reaches both.
 */
#include "engine/render/GroundProjector.h"

#include "engine/render/Pictures.h"
#include "engine/render/Quads.h"
#include "engine/render/Repeats.h"
#include "engine/world/Object.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace kelvarra::engine {
namespace {

/// How far the surround reaches beyond the picture, in world units: past any view of the battle.
constexpr float kSurroundReach = 500;

} // namespace

GroundProjector::GroundProjector() {
    sortingLayer = SortingLayer::GroundLayer;
}

glm::vec2 GroundProjector::halfSize() const {
    // A mirrored object has a negative scale, so its sign is dropped: size 3, scale -2 and aspect
    // 1.5 give a depth of 6 and a width of 9.
    const float depth = orthographicSize * (sizeFromScale ? std::abs(transform().scale().x) : 1.0F);
    return {depth * aspectRatio, depth};
}

void GroundProjector::draw(RenderContext& context) {
    const glm::vec2 half = halfSize();
    const Shader drawnWith = effectiveShader();
    const TextureLayout layout = pictureLayoutOf(*this);
    // The picture is asked for at the width of one repeat; the lower limit keeps a scale of 0 from
    // dividing by zero.
    const float repeats = std::clamp(std::abs(layout.scale.x), 1e-3F, static_cast<float>(kMostRepeats));
    const Picture* const shown =
        fetchPicture(context, pictureOf(*this, picture), 2 * half.x / repeats * context.pixelsPerUnit, drawnWith);
    // Without its picture the surround is left out too.
    if (shown == nullptr) {
        return;
    }
    const glm::vec3 forward = transform().forward();
    // Only the turn about the vertical matters; a projector looking straight down keeps its up as the ground's z.
    glm::vec3 away = std::abs(forward.y) > 0.99F ? transform().up() : forward;
    // A direction with almost no level part cannot be normalised, so `kForward` stands in.
    away = glm::length(glm::vec2(away.x, away.z)) > 1e-4F ? glm::normalize(glm::vec3(away.x, 0, away.z)) : kForward;
    // A quarter turn of `away`: (0, 0, 1) gives (1, 0, 0).
    const glm::vec3 right{away.z, 0, -away.x};
    const glm::vec3 position = transform().position();
    const glm::vec3 centre{position.x, groundHeight, position.z};
    const auto at = [&](float x, float z) { return centre + right * x + away * z; };
    const SortKey key = sortKey(context, centre);
    if (round) {
        addWorldEllipse(context, key, shown->texture, drawnWith, centre, right * half.x, away * half.y, tint().packed(),
                        layout);
    } else {
        const glm::vec3 corners[4] = {at(-half.x, half.y), at(half.x, half.y), at(half.x, -half.y),
                                      at(-half.x, -half.y)};
        addWorldQuad(context, key, shown->texture, drawnWith, corners, tint().packed(),
                     layout.applied(glm::vec4(0, 0, 1, 1)));
    }
    if (surround.a <= 0) {
        return;
    }
    // Four bands around the picture: beyond, behind, left and right.
    const float far = kSurroundReach;
    const std::uint32_t colour = surround.packed();
    // Each band is left x, far z, right x, near z. The side bands stop at the picture's depth, so
    // no two overlap and a translucent colour is not laid twice.
    const glm::vec4 bands[4] = {{-far, far, far, half.y},
                                {-far, -half.y, far, -far},
                                {-far, half.y, -half.x, -half.y},
                                {half.x, half.y, far, -half.y}};
    for (const glm::vec4& band : bands) {
        const glm::vec3 edge[4] = {at(band.x, band.y), at(band.z, band.y), at(band.z, band.w), at(band.x, band.w)};
        addWorldQuad(context, key, 0, Shader::Alpha, edge, colour);
    }
}

std::optional<Bounds> GroundProjector::bounds() const {
    if (surround.a > 0) {
        return std::nullopt;
    }
    const glm::vec2 half = halfSize();
    // Half the diagonal covers the rectangle at any turn: halves of 3 and 4 reach 5.
    const float reach = glm::length(half);
    const glm::vec3 position = transform().position();
    return Bounds{{position.x - reach, groundHeight - 0.01F, position.z - reach},
                  {position.x + reach, groundHeight + 0.01F, position.z + reach}};
}

} // namespace kelvarra::engine
