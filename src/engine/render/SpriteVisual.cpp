/*
 * Draws one picture as a quad in the world, and steps through a row of pictures over time.
 * `worldSize` is the base of the rest: drawing, culling bounds and shadow width all follow from
 * it. `SpriteFlipbook` draws nothing itself; it sets `picture` on the `SpriteVisual` of its
 * object, which shows it at the next draw.
 */
#include "engine/render/SpriteVisual.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/Pictures.h"
#include "engine/render/Quads.h"
#include "engine/world/Object.h"

#include <cmath>

namespace kelvarra::engine {

glm::vec2 SpriteVisual::worldSize() const {
    const std::shared_ptr<PictureAsset> shown = pictureOf(*this, picture);
    // Without a picture the size is zero, so the shadow width is zero too and `GroundShadows::add`
    // leaves the blob out.
    if (!shown) {
        return {};
    }
    // Looks the size up again only when the asset differs from the one last measured. A picture of
    // 200 by 100 gives 2 by 1 world units.
    if (m_measured != shown.get()) {
        m_nativeSize = Engine::current().service<Pictures>().nativeSize(shown->path()) / 100.0F;
        m_measured = shown.get();
    }
    const glm::vec3 scale = transform().scale();
    // The absolute value keeps the size positive under a negative scale.
    return m_nativeSize * glm::abs(glm::vec2(scale));
}

void SpriteVisual::corners(const glm::vec3& right, const glm::vec3& up, glm::vec3 (&out)[4]) const {
    const glm::vec2 size = worldSize();
    const glm::vec3 origin = transform().position();
    // Steps back from the origin by the pivot's share: pivot 0.5 and width 2 start the quad 1 unit
    // to the left.
    const glm::vec3 left = right * (-pivot.x * size.x);
    const glm::vec3 across = right * size.x;
    const glm::vec3 bottom = up * (-pivot.y * size.y);
    const glm::vec3 high = up * size.y;
    out[0] = origin + left + bottom + high;
    out[1] = origin + left + across + bottom + high;
    out[2] = origin + left + across + bottom;
    out[3] = origin + left + bottom;
}

void SpriteVisual::draw(RenderContext& context) {
    const glm::vec2 size = worldSize();
    // Passes the width the sprite covers on screen: 2 units at 50 pixels per unit make 100.
    const Picture* const shown =
        fetchPicture(context, pictureOf(*this, picture), size.x * context.pixelsPerUnit, effectiveShader());
    if (shown == nullptr) {
        return;
    }
    const glm::quat turn = facesCamera ? context.camera.transform().rotation() : transform().rotation();
    glm::vec3 corner[4];
    corners(turn * kRight, turn * kUp, corner);
    const glm::vec4 uv = flipX ? glm::vec4{1, 0, 0, 1} : glm::vec4{0, 0, 1, 1};
    addWorldQuad(context, sortKey(context, transform().position()), shown->texture, effectiveShader(), corner,
                 tint().packed(), uv);
}

std::optional<Bounds> SpriteVisual::bounds() const {
    // A sprite that faces the camera may turn any way: a box around the sphere it sweeps.
    const glm::vec2 size = worldSize();
    // Measures from the pivot to the farthest corner: size 6 by 8 reaches 5 with a central pivot,
    // but 10 with the pivot in a corner.
    const float reach = glm::length(size * glm::max(pivot, glm::vec2(1) - pivot));
    const glm::vec3 at = transform().position();
    return Bounds{at - glm::vec3(reach), at + glm::vec3(reach)};
}

float SpriteVisual::shadowWidth() const {
    return worldSize().x * shadowSize;
}

void SpriteFlipbook::OnEnable() {
    m_time = 0;
    show();
}

void SpriteFlipbook::OnFrame() {
    m_time += frameTime().delta();
    show();
}

std::size_t SpriteFlipbook::frameIndex() const {
    // Also keeps the remainder below from dividing by zero.
    if (frames.empty()) {
        return 0;
    }
    const auto count = static_cast<std::int64_t>(frames.size());
    const auto step = static_cast<std::int64_t>(std::floor(m_time * framesPerSecond));
    // With 4 frames at 12 per second, 0.5 seconds is step 6: looping shows frame 2, otherwise the
    // last, 3, stays.
    return static_cast<std::size_t>(loop ? step % count : std::min(step, count - 1));
}

void SpriteFlipbook::show() {
    if (auto* const sprite = object().getComponent<SpriteVisual>(); sprite != nullptr && !frames.empty()) {
        sprite->picture = frames[frameIndex()];
    }
}

} // namespace kelvarra::engine
