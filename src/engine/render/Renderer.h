#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Visual.h"

#include <glm/vec4.hpp>

#include <functional>

namespace kelvarra::engine {

class Camera;
class Engine;
class Pictures;

/// What an overlay (a screen canvas of the interface) draws with.
struct OverlayContext {
    DrawList& list;
    Pictures& pictures;
    /// The target's size in pixels.
    glm::ivec2 target;
    /// The first pass that the drawer may use. It may take more by raising it, as to show a camera between its own
    /// pieces; the next drawer starts after the last it took.
    std::uint8_t pass = 0;
};

/// What of a camera's view `Renderer::drawCamera` draws: all of it; the background and the visuals that stand still,
/// for a picture kept of them; or the rest (the other visuals and the world drawers) to draw over such a picture.
enum class CameraPart : std::uint8_t { Whole, StandingStill, Moving };

/// Draws each frame: in `Phase::Draw` every on-screen camera, by depth, puts its visible visuals on one list, one pass
/// each; then the overlays add theirs by order; the list is sorted and handed to the graphics device.
class Renderer {
public:
    using OverlayDrawer = std::function<void(OverlayContext&)>;
    /// Draws over the world of each camera that shows it, after the visuals: shadows, debug shapes.
    using WorldDrawer = std::function<void(RenderContext&)>;

    explicit Renderer(Engine& engine);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Overlays draw after all cameras, lowest order first, then in the order they were added.
    void addOverlay(int order, OverlayDrawer drawer);
    void addWorldDrawer(WorldDrawer drawer);

    /// Puts what `camera` sees into `rect` (pixels from the top left: x, y, width, height) of `list` in `pass`,
    /// clipped to it. This is how the interface shows a camera that is not on screen. The visuals that stand still
    /// count as seen in a `Moving` drawing, which leaves them out.
    void drawCamera(Camera& camera, DrawList& list, std::uint8_t pass, const glm::vec4& rect,
                    CameraPart part = CameraPart::Whole);
    /// A number that changes whenever the running visuals that stand still in sight of `camera` change: one comes,
    /// goes or is moved while still.
    std::uint64_t standingStill(const Camera& camera) const;

    /// While `covered` answers true, an overlay hides the whole screen and no camera is drawn.
    void setScreenCover(std::function<bool()> covered) { m_screenCovered = std::move(covered); }

    /// What the frame is cleared to before any camera draws. The first camera, when it fills the screen with an
    /// opaque background, clears it to that instead of drawing its background over it.
    Color background = Color::black();

    /// The list drawn last, sorted.
    const DrawList& list() const { return m_list; }

    /// Builds this frame's list and hands it to the device; what `Phase::Draw` runs.
    void drawFrame();
    /// Builds the list without drawing it.
    void buildList();

private:
    struct Overlay {
        int order;
        OverlayDrawer draw;
    };

    void drawVisual(Visual& visual, RenderContext& context);
    void chooseClear(glm::ivec2 target);
    void fillBackground(const Camera& camera, const RenderContext& context);
    void noteVisibility();

    Engine& m_engine;
    DrawList m_list;
    std::vector<Overlay> m_overlays;
    std::vector<WorldDrawer> m_worldDrawers;
    std::vector<Camera*> m_cameras;
    std::function<bool()> m_screenCovered;
    /// The frame's clear colour, and the camera whose background it is, if any.
    Color m_clear = Color::black();
    const Camera* m_clearedBy = nullptr;
};

} // namespace kelvarra::engine
