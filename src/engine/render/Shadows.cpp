/*
 * Draws a soft dark blob on the ground under a visual and keeps track of which sun is in force.
 * Enabled suns sit in one process-wide list, whose last entry sets the strength and lean of the
 * blobs. `GroundShadows::add` takes the width from the visual, the middle from `centreFor` and the
 * texture from `Pictures`, then puts one flat quad on the list.
 */
#include "engine/render/Shadows.h"

#include "engine/device/GraphicsDevice.h"
#include "engine/render/Pictures.h"
#include "engine/render/Quads.h"
#include "engine/world/Object.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelvarra::engine {
namespace {

constexpr int kBlobPixels = 64;
/// How far a blob leans along the sun, as a fraction of its width.
constexpr float kLean = 0.25F;

// Holds plain pointers in the order of enabling, so each sun must take itself out in `OnDisable`
// before it goes away.
std::vector<Sunlight*>& suns() {
    static std::vector<Sunlight*> enabled;
    return enabled;
}

/// Black, most opaque in the middle and fading smoothly to nothing at the rim.
Image blobImage() {
    Image image{kBlobPixels, kBlobPixels, {}};
    image.rgba.reserve(static_cast<std::size_t>(kBlobPixels) * kBlobPixels * 4);
    for (int y = 0; y < kBlobPixels; ++y) {
        for (int x = 0; x < kBlobPixels; ++x) {
            // Takes pixel centres to the range -1 to 1: x = 0 gives 0.5 / 32 - 1 = -0.984 and x =
            // 63 gives 0.984, so the blob is symmetric.
            const glm::vec2 offset = (glm::vec2(x, y) + 0.5F) / (kBlobPixels / 2.0F) - 1.0F;
            // The corners lie farther than 1 from the middle, which would make this negative
            // without the clamp.
            const float fade = std::clamp(1 - glm::length(offset), 0.0F, 1.0F);
            // Smoothstep, level at both ends: a fade of 0.5 gives 0.5, but 0.25 gives only 0.156.
            const float alpha = fade * fade * (3 - 2 * fade);
            image.rgba.insert(image.rgba.end(), {0, 0, 0, static_cast<std::uint8_t>(std::lround(alpha * 255))});
        }
    }
    return image;
}

TextureId blobTexture(Pictures& pictures) {
    static const std::string kKey = "ground shadow blob";
    // Pictures keeps it; made once per engine.
    const Picture* picture = pictures.made(kKey);
    if (picture == nullptr) {
        picture = pictures.fromImage(kKey, blobImage());
    }
    return picture->texture;
}

} // namespace

void Sunlight::OnEnable() {
    suns().push_back(this);
}

void Sunlight::OnDisable() {
    std::erase(suns(), this);
}

// When the newest sun is disabled, the one enabled before it takes over again.
Sunlight* Sunlight::current() {
    return suns().empty() ? nullptr : suns().back();
}

glm::vec3 GroundShadows::centreFor(const glm::vec3& foot, float width) {
    glm::vec3 centre{foot.x, 0, foot.z};
    if (const Sunlight* const sun = Sunlight::current()) {
        const glm::vec3 forward = sun->transform().forward();
        const glm::vec2 flat{forward.x, forward.z};
        // A sun pointing straight down has no direction along the ground, and normalizing a zero
        // vector would divide by zero. Otherwise a blob of width 2 moves 0.5 units.
        if (glm::length(flat) > 1e-4F) {
            const glm::vec2 lean = glm::normalize(flat) * (width * kLean);
            centre += glm::vec3(lean.x, 0, lean.y);
        }
    }
    return centre;
}

void GroundShadows::add(const Visual& visual, RenderContext& context) {
    const float width = visual.shadowWidth();
    if (width <= 0) {
        return;
    }
    const Sunlight* const sun = Sunlight::current();
    const float strength = sun != nullptr ? sun->shadowStrength : kDefaultStrength;
    const glm::vec3 foot = visual.transform().position();
    const glm::vec3 centre = centreFor(foot, width);
    const glm::vec2 half{width / 2, width * kDepthRatio / 2};
    const glm::vec3 corners[4] = {centre + glm::vec3(-half.x, 0, half.y), centre + glm::vec3(half.x, 0, half.y),
                                  centre + glm::vec3(half.x, 0, -half.y), centre + glm::vec3(-half.x, 0, -half.y)};
    // Uses the plain sorting order, so `depthSorted` has no effect on the blob.
    const SortKey key{context.pass, SortingLayer::Shadows, visual.sortingOrder};
    // Fades with the visual's own alpha, not with `tint`: strength 0.35 at alpha 0.5 gives 0.175.
    addWorldQuad(context, key, blobTexture(context.pictures), Shader::Alpha, corners,
                 Color::white().withAlpha(strength * visual.color.a).packed());
}

} // namespace kelvarra::engine
