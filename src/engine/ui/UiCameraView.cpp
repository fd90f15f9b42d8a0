/*
 * Draws a camera's view into the rectangle of an interface element. The build step maps the
 * rectangle to target pixels, then either lays down a kept picture of what stands still with the
 * moving things over it, or has the renderer draw the whole view. Both ways fill a list of the
 * view's own, which is sorted by itself and then added to the interface's list under the element's
 * single key.
 */
#include "engine/ui/UiCameraView.h"

#include "engine/core/Engine.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <limits>

namespace kelvarra::engine {

void UiCameraView::build(UiDrawContext& context) {
    if (!camera) {
        return;
    }
    const UiPlacement place = rect().placement();
    // Bounds of all four corners, because the mapping may flip or turn the rectangle: its lowest
    // corner on the canvas need not be the lowest in pixels.
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 pixel = context.toPixels(place.at(corner));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // On whole pixels, so that the kept picture lies pixel on pixel.
    low = glm::round(low);
    const glm::ivec2 size = glm::ivec2(glm::round(high - low));
    if (size.x < 1 || size.y < 1) {
        return;
    }
    const glm::vec4 shown{low.x, low.y, size.x, size.y};
    Engine& engine = Engine::current();
    Renderer& renderer = engine.service<Renderer>();
    GraphicsDevice* const device = engine.findService<GraphicsDevice>();
    m_drawn.clear();
    if (device != nullptr && keepPicture(renderer, *device, size)) {
        constexpr std::uint32_t kWhite = 0xffffffffU;
        const Vertex corners[4] = {{{shown.x, shown.y}, {0, 0}, kWhite},
                                   {{shown.x + shown.z, shown.y}, {1, 0}, kWhite},
                                   {{shown.x + shown.z, shown.y + shown.w}, {1, 1}, kWhite},
                                   {{shown.x, shown.y + shown.w}, {0, 1}, kWhite}};
        // The lowest order there is, so that sorting puts the picture beneath whatever else lies
        // in this layer.
        m_drawn.addQuad({0, SortingLayer::Terrain, std::numeric_limits<std::int32_t>::min()}, m_kept.texture,
                        Shader::Alpha, corners);
        renderer.drawCamera(*camera, m_drawn, 0, shown, CameraPart::Moving);
    } else {
        renderer.drawCamera(*camera, m_drawn, 0, shown);
    }
    m_drawn.sort();
    context.list.addList(context.key, m_drawn);
}

bool UiCameraView::keepPicture(Renderer& renderer, GraphicsDevice& device, glm::ivec2 size) {
    // Drawn over a see-through background, the picture would blend twice where the view blends once.
    if (m_cannotKeep || camera->background.a < 1) {
        return false;
    }
    // Starts at zero rather than at the view's place on the target, so moving the element without
    // resizing it leaves the picture valid.
    const glm::vec4 whole{0, 0, size.x, size.y};
    const glm::mat4 view = camera->worldToPixels(whole);
    const std::uint64_t standing = renderer.standingStill(*camera);
    if (m_kept.texture != 0 && m_kept.size == size && m_kept.camera == camera.get() && m_kept.view == view &&
        m_kept.background == camera->background && m_kept.standing == standing) {
        return true;
    }
    // A texture serves one size only. When just the camera, view, background or still things
    // changed, the same texture is drawn over.
    if (m_kept.size != size) {
        release();
    }
    if (m_kept.texture == 0) {
        m_kept.texture = device.createTarget(size);
        // Remembered for good, so a device that refuses once is not asked again each frame.
        m_cannotKeep = m_kept.texture == 0;
        if (m_cannotKeep) {
            return false;
        }
    }
    m_still.clear();
    renderer.drawCamera(*camera, m_still, 0, whole, CameraPart::StandingStill);
    m_still.sort();
    device.drawInto(m_kept.texture, m_still, camera->background);
    // Recorded with the values compared above; a field left out here would make the picture look
    // stale, or fresh, when it is not.
    m_kept = {m_kept.texture, size, camera.get(), view, camera->background, standing};
    return true;
}

void UiCameraView::release() {
    // The device is looked up and may be absent; then only the record is cleared.
    if (m_kept.texture != 0) {
        if (GraphicsDevice* const device = Engine::current().findService<GraphicsDevice>()) {
            device->destroyTexture(m_kept.texture);
        }
    }
    m_kept = {};
}

void UiCameraView::OnDestroy() {
    release();
}

} // namespace kelvarra::engine
