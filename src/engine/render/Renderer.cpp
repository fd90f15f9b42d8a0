/*
 * Builds one draw list per frame and hands it to the graphics device. In the draw phase the
 * running on-screen cameras are sorted by depth, the clear colour is chosen, and each camera adds
 * its background, visuals and world drawers in a pass of its own; overlays take the passes after
 * them. Drawing stamps visuals with the frame number, and `noteVisibility` compares those stamps
 * once the cameras are done. `drawCamera` can also fill a list other than the renderer's own, or
 * draw just the still or the moving part.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/Shadows.h"
#include "engine/world/Object.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace kelvarra::engine {
namespace {

/// Whether a box may show in an orthographic view of half-sizes `half`.
bool boxInView(const Bounds& box, const glm::mat4& toCamera, glm::vec2 half) {
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point{(corner & 1) != 0 ? box.max.x : box.min.x, (corner & 2) != 0 ? box.max.y : box.min.y,
                              (corner & 4) != 0 ? box.max.z : box.min.z};
        const glm::vec2 seen = toCamera * glm::vec4(point, 1);
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // A box that only touches the edge counts as in view. Depth is not tested.
    return high.x >= -half.x && low.x <= half.x && high.y >= -half.y && low.y <= half.y;
}

glm::ivec4 clipOf(const glm::vec4& rect) {
    return {static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
            static_cast<int>(std::ceil(rect.z)), static_cast<int>(std::ceil(rect.w))};
}

} // namespace

Renderer::Renderer(Engine& engine) : m_engine(engine) {
    // The handler holds `this`, so the renderer must stay at its address for as long as the engine
    // may call it.
    engine.on(Phase::Draw, [this] { drawFrame(); });
}

void Renderer::addOverlay(int order, OverlayDrawer drawer) {
    // Keeps the overlays in ascending order, equal ones as they were added: with 0, 5, 5 present,
    // another 0 goes in at index 1.
    const auto after = std::ranges::upper_bound(m_overlays, order, {}, &Overlay::order);
    m_overlays.insert(after, {order, std::move(drawer)});
}

void Renderer::addWorldDrawer(WorldDrawer drawer) {
    m_worldDrawers.push_back(std::move(drawer));
}

void Renderer::drawFrame() {
    auto* const device = m_engine.findService<GraphicsDevice>();
    // Without a device no list is built, and so no visibility change is told either.
    if (device == nullptr) {
        return;
    }
    buildList();
    device->draw(m_list, m_clear);
}

void Renderer::buildList() {
    m_list.clear();
    m_cameras.clear();
    // While the screen is covered no camera is collected, so the list holds overlays alone over
    // the plain `background`.
    const bool covered = m_screenCovered && m_screenCovered();
    for (Camera* const camera : Camera::all()) {
        if (!covered && camera->running() && camera->onScreen) {
            m_cameras.push_back(camera);
        }
    }
    std::ranges::stable_sort(m_cameras, {}, [](const Camera* camera) { return camera->depth; });
    const glm::ivec2 target = Camera::targetSize();
    // Needs the sorted cameras, and must come before they draw, as `fillBackground` asks which one
    // the clear stands in for.
    chooseClear(target);
    std::uint8_t pass = 0;
    for (Camera* const camera : m_cameras) {
        drawCamera(*camera, m_list, pass++, camera->pixelRect(target));
    }
    OverlayContext overlay{m_list, m_engine.service<Pictures>(), target, pass};
    for (std::size_t i = 0; i < m_overlays.size(); ++i) {
        log::guarded([&] { m_overlays[i].draw(overlay); });
        // Stepped outside the guarded call, so an overlay that adds nothing still uses up a pass.
        // After two cameras the first overlay has pass 2.
        ++overlay.pass;
    }
    noteVisibility();
    m_list.sort();
}

void Renderer::drawCamera(Camera& camera, DrawList& list, std::uint8_t pass, const glm::vec4& rect, CameraPart part) {
    // Taken before anything is added, so that the clip at the end leaves earlier cameras' pieces
    // alone.
    const std::size_t firstPiece = list.pieces().size();
    const glm::mat4 toPixels = camera.worldToPixels(rect);
    // The fifth value is pixels per world unit: a view 1080 pixels high with an orthographic size
    // of 5 gives 108.
    RenderContext context{
        list, m_engine.service<Pictures>(), camera, toPixels, rect.w / (2 * camera.orthographicSize), pass, rect};
    if (part != CameraPart::Moving) {
        fillBackground(camera, context);
    }
    const glm::mat4 toCamera = camera.worldToCamera();
    const glm::vec2 half{camera.orthographicSize * camera.aspectIn(rect), camera.orthographicSize};
    const std::int64_t frame = m_engine.time().frame();
    for (Visual* const visual : Visual::all()) {
        if (!visual->running() || !camera.sees(visual->object().layer())) {
            continue;
        }
        // `StandingStill` passes over the moving visuals and `Moving` the still ones. The latter
        // are stamped all the same, before any bounds test, or they would be told they had left
        // the view.
        if (part != CameraPart::Whole && visual->standsStill != (part == CameraPart::StandingStill)) {
            if (visual->standsStill) {
                visual->m_seenInFrame = frame; // shown by the picture kept of it
            }
            continue;
        }
        const std::optional<Bounds> box = visual->bounds();
        // A visual without bounds cannot be culled and is drawn.
        if (box && !boxInView(*box, toCamera, half)) {
            continue;
        }
        // Stamped before drawing, so a visual whose drawing fails still counts as seen.
        visual->m_seenInFrame = frame;
        drawVisual(*visual, context);
        if (visual->castsShadow) {
            GroundShadows::add(*visual, context);
        }
    }
    for (std::size_t i = 0; i < m_worldDrawers.size() && part != CameraPart::StandingStill; ++i) {
        log::guarded([&] { m_worldDrawers[i](context); });
    }
    const glm::ivec2 target = Camera::targetSize();
    // A view that covers the whole target needs no clip.
    if (rect.x > 0 || rect.y > 0 || rect.z < static_cast<float>(target.x) || rect.w < static_cast<float>(target.y)) {
        list.clipFrom(firstPiece, clipOf(rect));
    }
}

// Lets a caller tell whether the still visuals this camera sees have changed: the sum depends on
// which they are and where they stand, and on nothing else about them. It is 0 when there are
// none.
std::uint64_t Renderer::standingStill(const Camera& camera) const {
    // A sum of a mixed word for each, so that their order does not count.
    std::uint64_t sum = 0;
    for (const Visual* const visual : Visual::all()) {
        if (!visual->standsStill || !visual->running() || !camera.sees(visual->object().layer())) {
            continue;
        }
        const glm::vec3 at = visual->object().transform().position();
        std::uint64_t word = reinterpret_cast<std::uintptr_t>(visual);
        for (const float coordinate : {at.x, at.y, at.z}) {
            word = (word ^ std::bit_cast<std::uint32_t>(coordinate)) * 0x9e3779b97f4a7c15U;
        }
        // Multiplying carries bits only upward; the shift brings the high ones back down into the
        // low.
        sum += word ^ (word >> 29U);
    }
    return sum;
}

void Renderer::drawVisual(Visual& visual, RenderContext& context) {
    try {
        visual.draw(context);
    } catch (const std::exception& failure) {
        // Logged at the first failure only, though drawing is tried again each frame. What the
        // visual added before it threw stays in the list.
        if (!std::exchange(visual.m_failed, true)) {
            log::error("\"" + visual.object().name() + "\" cannot be drawn: " + failure.what());
        }
    }
}

/// A background that fills the screen first costs a clear of the frame, not a screen of drawn pixels.
void Renderer::chooseClear(glm::ivec2 target) {
    m_clear = background;
    m_clearedBy = nullptr;
    if (m_cameras.empty()) {
        return;
    }
    const Camera& first = *m_cameras.front();
    const glm::vec4 rect = first.pixelRect(target);
    // `rect` is left, top, width, height: on a 1920 by 1080 target, (0, 0, 960, 1080) does not
    // fill, as 960 is short of 1920.
    const bool fills = rect.x <= 0 && rect.y <= 0 && rect.x + rect.z >= static_cast<float>(target.x) &&
                       rect.y + rect.w >= static_cast<float>(target.y);
    // A translucent background has to blend over `background`, so it cannot replace the clear.
    if (fills && first.background.a >= 1) {
        m_clear = first.background;
        m_clearedBy = &first;
    }
}

void Renderer::fillBackground(const Camera& camera, const RenderContext& context) {
    // The clear serves `m_list` alone; the same camera drawn into another list still needs its
    // quad.
    if (camera.background.a <= 0 || (&camera == m_clearedBy && &context.list == &m_list)) {
        return;
    }
    const glm::vec4& rect = context.rect;
    const std::uint32_t colour = camera.background.packed();
    const Vertex corners[4] = {{{rect.x, rect.y}, {0, 0}, colour},
                               {{rect.x + rect.z, rect.y}, {1, 0}, colour},
                               {{rect.x + rect.z, rect.y + rect.w}, {1, 1}, colour},
                               {{rect.x, rect.y + rect.w}, {0, 1}, colour}};
    // The lowest order there is, so nothing in this layer can have a lower one.
    context.list.addQuad({context.pass, SortingLayer::Terrain, std::numeric_limits<std::int32_t>::min()}, 0,
                         Shader::Alpha, corners);
}

/// Tells the components of each visual that entered or left the view of every camera.
void Renderer::noteVisibility() {
    const std::int64_t frame = m_engine.time().frame();
    // Asks for the list afresh at each turn, so no iterator is held while the handlers below run.
    for (std::size_t i = 0; i < Visual::all().size(); ++i) {
        Visual* const visual = Visual::all()[i];
        const bool seen = visual->m_seenInFrame == frame;
        if (seen == visual->m_visible) {
            continue;
        }
        // Set before the broadcast, so each change is told once: a visual last stamped in frame 41
        // hears `OnInvisible` in frame 42 and not again in 43.
        visual->m_visible = seen;
        if (seen) {
            visual->object().broadcast([](Component& component) { component.OnVisible(); });
        } else {
            visual->object().broadcast([](Component& component) { component.OnInvisible(); });
        }
    }
}

} // namespace kelvarra::engine
